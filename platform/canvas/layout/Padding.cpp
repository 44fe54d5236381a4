/*
 * Reads a padding from a list of one, two or four numbers and rejects other lengths.
 */
#include "platform/canvas/layout/Padding.h"

#include "platform/assets/Field.h"

namespace Platform {

void readField(const Field& field, Padding& padding) {
    std::vector<int> sides;
    readField(field, sides);
    switch (sides.size()) {
    case 1: padding = {sides[0], sides[0], sides[0], sides[0]}; break;
    case 2: padding = {sides[0], sides[0], sides[1], sides[1]}; break;
    // The order written differs from that of the struct: 1 2 3 4 means left 1, top 2, right 3,
    // bottom 4.
    case 4: padding = {.left = sides[0], .right = sides[2], .top = sides[1], .bottom = sides[3]}; break;
    default: field.fail("a padding has one, two or four whole numbers");
    }
}

}  // namespace Platform
