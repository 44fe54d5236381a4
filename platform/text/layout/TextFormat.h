#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

/// Row by row from the top left.
BOOST_DEFINE_ENUM_CLASS(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// What becomes of text that its box cannot hold: it spills out, is cut off, or is cut off and ends in "…".
BOOST_DEFINE_ENUM_CLASS(TextOverflow, Overflow, Truncate, Ellipsis)

/// How a text is fitted into its box. Sizes are those of the em, in canvas units.
struct TextFormat {
    float fontSize = 20;
    bool autoSize = false;  // in place of fontSize, the largest size between the next two at which the text fits
    float fontSizeMin = 10;
    float fontSizeMax = 20;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    bool balanced = false;  // wrapped lines of even length, so that the last is not left with a word of its own
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  // times the font's own

    bool operator==(const TextFormat&) const = default;
};

}  // namespace Platform
