#pragma once

#include "platform/scene/Geometry.h"
#include "platform/text/layout/StyledText.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

class FontAsset;
class FontFace;

/// A text turned into glyphs, each from the first face of the font that has it. All measures are in ems and the
/// clusters stay in logical order, so one shaping serves every size and every way of breaking the lines.
struct ShapedText {
    struct Glyph {
        const FontFace* face = nullptr;
        std::uint32_t index = 0;
        Vector2 offset{};  // from the left end of its cluster's baseline
    };

    /// What is never parted: a letter with its marks, a ligature, or a sprite (which has no glyphs).
    struct Cluster {
        int firstCharacter = 0;
        int characterCount = 0;
        int firstGlyph = 0;
        int glyphCount = 0;
        float advance = 0;
        int level = 0;  // of bidirectional embedding
        bool mayStartLine = false;
        bool isSpace = false;

        bool rightToLeft() const { return level % 2 != 0; }
    };

    /// What lies between two line feeds.
    struct Paragraph {
        int firstCluster = 0;
        int endCluster = 0;
        bool rightToLeft = false;
    };

    /// Where a sprite stands in its cluster: centred on the capital letters, and somewhat taller.
    static constexpr float spriteHeight = 1.15f;
    static constexpr float spriteBottom = -0.22f;
    static constexpr float spriteMargin = 0.06f;

    static ShapedText shape(StyledText styled, const FontAsset& font);

    /// How often `shape` has run, for tests and benchmarks.
    static std::uint64_t shapeCount();

    /// The language of the texts, as a tag such as "ja" or "zh-Hant": the same Han character has a form of its own in
    /// Japanese, Korean and either Chinese, which one font holds for all four. Empty for the font's default forms.
    /// Texts shaped before a change keep their forms until they are shaped again.
    static void setLanguage(std::string_view tag);

    std::span<const Glyph> glyphsOf(const Cluster& cluster) const {
        return std::span(glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
    }

    StyledText styled;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    std::vector<Paragraph> paragraphs;  // at least one
    Cluster ellipsis;                   // for a layout that has to cut the text short

    /// Those of the font's first face whatever the script, so that a screen is laid out alike in every language.
    float ascent = 1;
    float descent = 0;
};

}  // namespace Platform
