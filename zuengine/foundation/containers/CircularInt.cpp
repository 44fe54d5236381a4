/*
 * Steps a counter round a ring, checking its range only on construction.
 */
#include "zuengine/foundation/containers/CircularInt.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuEngine {

CircularInt::CircularInt(int value, int size) : size(size), value(value) {
    if (value < 0 || value > size)
        throw ArgumentException("Circular Int Value must be larger than 0 and smaller than size");
}

CircularInt& CircularInt::inc() {
    // With size 3, 2 goes to 0; with size 0, 0 stays 0.
    value = value < size - 1 ? value + 1 : 0;
    return *this;
}

CircularInt& CircularInt::dec() {
    value = value > 0 ? value - 1 : size - 1;
    return *this;
}

}  // namespace ZuEngine
