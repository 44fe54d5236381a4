#pragma once

#include "platform/scene/Geometry.h"
#include "platform/text/layout/ShapedText.h"
#include "platform/text/layout/TextFormat.h"

#include <cstdint>
#include <vector>

namespace Platform {

/// A shaped text broken into lines and placed in a box. Positions are from the box's top left corner, y up.
struct TextLayout {
    struct Placement {
        ShapedText::Cluster cluster;
        Vector2 position{};  // the left end of its baseline
    };

    static TextLayout arrange(const ShapedText& text, const TextFormat& format, Vector2 box);

    /// How often `arrange` has run, for tests and benchmarks.
    static std::uint64_t arrangeCount();

    /// The room that the whole text would like: as wide as its longest paragraph, as high as it is in a box of `width`.
    /// A text that sizes itself asks for its largest size.
    static float preferredWidth(const ShapedText& text, const TextFormat& format);
    static float preferredHeight(const ShapedText& text, const TextFormat& format, float width);

    /// For a text of one line: where the caret stands before a character, and the reverse.
    float caretX(int character) const;
    int characterNearest(float x) const;

    std::vector<Placement> placements;  // line by line, from left to right
    float fontSize = 0;
    int lineCount = 0;
    Rect bounds;       // around the lines
    Vector2 origin{};  // the left end of the first baseline
};

}  // namespace Platform
