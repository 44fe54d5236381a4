#include "platform/text/layout/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
constexpr float tolerance = 0.002f;   // ems: a box of exactly the preferred size must hold the text despite rounding
constexpr float autoSizeStep = 0.5f;  // few sizes, so that texts share their glyphs
constexpr float smallestSize = 0.5f;

std::uint64_t arrangements = 0;

/// Measured in ems.
struct Line {
    int firstCluster = 0;
    int endCluster = 0;
    float width = 0;  // without the spaces that hang at its end
    bool rightToLeft = false;
    bool splitsWord = false;
    bool hasEllipsis = false;
    int hangingFrom = -1;  // the first of the spaces that end the last line of a paragraph and take no room; -1: none
};

void dropLastCluster(const ShapedText& text, Line& line) {
    --line.endCluster;
    if (line.hangingFrom >= 0 && line.endCluster >= line.hangingFrom)
        return;
    line.width -= text.clusters[line.endCluster].advance;
}

void dropTrailingSpaces(const ShapedText& text, Line& line) {
    while (line.endCluster > line.firstCluster && text.clusters[line.endCluster - 1].isSpace)
        dropLastCluster(text, line);
}

/// The spaces at the end of a paragraph stay, so that a caret can stand after them, but they take no room, as those
/// at a break do: a centred "5m " stands where "5m" does.
void hangTrailingSpaces(const ShapedText& text, Line& line) {
    int first = line.endCluster;
    while (first > line.firstCluster && text.clusters[first - 1].isSpace)
        line.width -= text.clusters[--first].advance;
    if (first < line.endCluster)
        line.hangingFrom = first;
}

float hangingWidth(const ShapedText& text, const Line& line) {
    float width = 0;
    for (int i = std::max(line.hangingFrom, line.firstCluster); line.hangingFrom >= 0 && i < line.endCluster; ++i)
        width += text.clusters[i].advance;
    return width;
}

/// As many words as fit; failing that as many clusters, and at least one.
Line longestLine(const ShapedText& text, const ShapedText::Paragraph& paragraph, int first, float room) {
    Line line{first, first, 0, paragraph.rightToLeft};
    Line wholeWords = line;
    for (; line.endCluster < paragraph.endCluster; ++line.endCluster) {
        const ShapedText::Cluster& next = text.clusters[line.endCluster];
        if (next.mayStartLine)
            wholeWords = line;
        if (line.endCluster > first && !next.isSpace && line.width + next.advance > room + tolerance) {
            line.splitsWord = true;
            return wholeWords.endCluster > first ? wholeWords : line;
        }
        line.width += next.advance;
    }
    return line;
}

std::vector<Line> breakLines(const ShapedText& text, float room) {
    std::vector<Line> lines;
    for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
        int next = paragraph.firstCluster;
        do {
            Line& line = lines.emplace_back(longestLine(text, paragraph, next, room));
            next = line.endCluster;
            if (next < paragraph.endCluster || line.width > room + tolerance)
                dropTrailingSpaces(text, line);
            else
                hangTrailingSpaces(text, line);
        } while (next < paragraph.endCluster);
    }
    return lines;
}

/// The narrowest room in which the text takes no more lines than in `room`, and splits no word that it did not split
/// there: "Hop To It: attacks / twice as fast." rather than "Hop To It: attacks twice as / fast.".
float balancedRoom(const ShapedText& text, float room) {
    const std::vector<Line> widest = breakLines(text, room);
    if (widest.size() < 2)
        return room;
    const bool splits = std::ranges::any_of(widest, &Line::splitsWord);
    float tooNarrow = 0;
    for (int step = 0; step < 12; ++step) {
        const float middle = (tooNarrow + room) / 2;
        const std::vector<Line> lines = breakLines(text, middle);
        const bool holds = lines.size() <= widest.size() && (splits || std::ranges::none_of(lines, &Line::splitsWord));
        (holds ? room : tooNarrow) = middle;
    }
    return room;
}

std::vector<Line> breakLines(const ShapedText& text, const TextFormat& format, float room) {
    if (!format.wrap)
        return breakLines(text, unbounded);
    return breakLines(text, format.balanced ? balancedRoom(text, room) : room);
}

float linePitch(const ShapedText& text, const TextFormat& format) {
    return (text.ascent + text.descent) * format.lineSpacing;
}

float heightOf(const ShapedText& text, const TextFormat& format, std::size_t lineCount) {
    return text.ascent + text.descent + static_cast<float>(lineCount - 1) * linePitch(text, format);
}

float widthOf(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

bool fits(const ShapedText& text, const TextFormat& format, Vector2 room) {
    const std::vector<Line> lines = breakLines(text, format, room.x);
    return widthOf(lines) <= room.x + tolerance && heightOf(text, format, lines.size()) <= room.y + tolerance &&
           std::ranges::none_of(lines, &Line::splitsWord);
}

float largestSize(const TextFormat& format) {
    return std::max(smallestSize, format.autoSize ? format.fontSizeMax : format.fontSize);
}

float chooseSize(const ShapedText& text, const TextFormat& format, Vector2 box) {
    float tooLarge = largestSize(format);
    if (!format.autoSize || fits(text, format, box / tooLarge))
        return tooLarge;
    float size = std::clamp(format.fontSizeMin, smallestSize, tooLarge);
    for (;;) {
        const float middle = std::round((size + tooLarge) / 2 / autoSizeStep) * autoSizeStep;
        if (!(middle > size && middle < tooLarge))
            return size;
        (fits(text, format, box / middle) ? size : tooLarge) = middle;
    }
}

/// The first line always stays, however low the box.
void cutToFit(const ShapedText& text, const TextFormat& format, Vector2 room, std::vector<Line>& lines) {
    const std::size_t fullCount = lines.size();
    while (lines.size() > 1 && heightOf(text, format, lines.size()) > room.y + tolerance)
        lines.pop_back();

    for (Line& line : lines) {
        const bool losesRest = &line == &lines.back() && lines.size() < fullCount;
        if (!losesRest && line.width <= room.x + tolerance)
            continue;
        line.hasEllipsis = format.overflow == TextOverflow::Ellipsis;
        if (line.hasEllipsis)
            line.width += text.ellipsis.advance;
        while (line.endCluster > line.firstCluster && line.width > room.x + tolerance)
            dropLastCluster(text, line);
        dropTrailingSpaces(text, line);
    }
}

/// From logical to visual order: from the deepest level up, every run at that level or deeper is turned round.
void reorder(std::span<TextLayout::Placement> line) {
    int deepest = 0;
    for (const TextLayout::Placement& placement : line)
        deepest = std::max(deepest, placement.cluster.level);
    for (int level = deepest; level > 0; --level) {
        const auto isInRun = [level](const TextLayout::Placement& p) { return p.cluster.level >= level; };
        for (auto first = line.begin(); first != line.end();) {
            first = std::find_if(first, line.end(), isInRun);
            const auto end = std::find_if_not(first, line.end(), isInRun);
            std::reverse(first, end);
            first = end;
        }
    }
}

void place(const ShapedText& text, const Line& line, Vector2 pen, TextLayout& layout) {
    const std::size_t first = layout.placements.size();
    for (int i = line.firstCluster; i < line.endCluster; ++i)
        layout.placements.push_back({text.clusters[i]});
    if (line.hasEllipsis) {
        ShapedText::Cluster ellipsis = text.ellipsis;
        ellipsis.level = line.rightToLeft;
        // It takes its colour from the character before it, and appears with it.
        if (line.endCluster > 0)
            ellipsis.firstCharacter = text.clusters[line.endCluster - 1].firstCharacter;
        layout.placements.push_back({ellipsis});
    }

    const auto placed = std::span(layout.placements).subspan(first);
    reorder(placed);
    for (TextLayout::Placement& placement : placed) {
        placement.position = pen;
        pen.x += placement.cluster.advance * layout.fontSize;
    }
}

/// The side of a cluster at which reading begins or ends.
float edgeOf(const TextLayout::Placement& placement, float fontSize, bool trailing) {
    const bool right = placement.cluster.rightToLeft() != trailing;
    return placement.position.x + (right ? placement.cluster.advance * fontSize : 0);
}

}  // namespace

TextLayout TextLayout::arrange(const ShapedText& text, const TextFormat& format, Vector2 box) {
    ++arrangements;
    TextLayout layout;
    layout.fontSize = chooseSize(text, format, box);
    const Vector2 room = box / layout.fontSize;
    std::vector<Line> lines = breakLines(text, format, room.x);
    if (format.overflow != TextOverflow::Overflow && !text.styled.characters.empty())
        cutToFit(text, format, room, lines);
    layout.lineCount = static_cast<int>(lines.size());
    layout.placements.reserve(text.clusters.size());

    const int cell = static_cast<int>(format.alignment);
    const Vector2 share = Vector2(cell % 3, cell / 3) / 2.f;
    const Vector2 block(widthOf(lines), heightOf(text, format, lines.size()));
    const Vector2 topLeft = (room - block) * Vector2(share.x, -share.y);
    layout.bounds = Rect::fromCorners((topLeft - Vector2(0, block.y)) * layout.fontSize,
                                      (topLeft + Vector2(block.x, 0)) * layout.fontSize);

    float baseline = topLeft.y - text.ascent;
    for (const Line& line : lines) {
        // Screens are not mirrored, so a text set left stays there; its right-to-left lines still begin flush.
        float x = share.x == 0 && line.rightToLeft ? block.x - line.width : (room.x - line.width) * share.x;
        if (line.rightToLeft)
            x -= hangingWidth(text, line);  // read last, so drawn first, to the left
        const Vector2 pen = Vector2(x, baseline) * layout.fontSize;
        if (&line == &lines.front())
            layout.origin = pen;
        place(text, line, pen, layout);
        baseline -= linePitch(text, format);
    }
    return layout;
}

std::uint64_t TextLayout::arrangeCount() {
    return arrangements;
}

float TextLayout::preferredWidth(const ShapedText& text, const TextFormat& format) {
    return widthOf(breakLines(text, unbounded)) * largestSize(format);
}

float TextLayout::preferredHeight(const ShapedText& text, const TextFormat& format, float width) {
    if (text.styled.characters.empty())
        return 0;
    const float size = largestSize(format);
    return heightOf(text, format, breakLines(text, format, width / size).size()) * size;
}

float TextLayout::caretX(int character) const {
    float x = origin.x;
    for (const Placement& placement : placements) {
        const int first = placement.cluster.firstCharacter;
        if (character > first && character <= first + placement.cluster.characterCount)
            return edgeOf(placement, fontSize, true);
        if (character == first)
            x = edgeOf(placement, fontSize, false);
    }
    return x;
}

int TextLayout::characterNearest(float x) const {
    int nearest = 0;
    float distance = unbounded;
    for (const Placement& placement : placements) {
        for (const bool trailing : {false, true}) {
            if (const float d = std::abs(edgeOf(placement, fontSize, trailing) - x); d < distance) {
                distance = d;
                nearest = placement.cluster.firstCharacter + (trailing ? placement.cluster.characterCount : 0);
            }
        }
    }
    return nearest;
}

}  // namespace Platform
