/*
 * Turns styled text into glyphs and clusters, one paragraph at a time between line feeds. For each
 * paragraph a ParagraphShaper settles directions, then scripts and faces, and cuts the text into
 * runs that agree in all three. Runs with a face go through HarfBuzz; other characters get
 * clusters without glyphs. Everything is appended to the arrays of one ShapedText in the order of
 * the characters, right-to-left runs included, and clusters refer to their glyphs by index.
 */
#include "platform/text/layout/ShapedText.h"

#include "platform/render/Sprite.h"
#include "platform/text/fonts/FontAsset.h"
#include "platform/text/fonts/FontFace.h"
#include "platform/text/layout/LineBreaks.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace Platform {
namespace {

std::uint64_t shapings = 0;
hb_language_t textLanguage = HB_LANGUAGE_INVALID;  // the font's own forms

/// Neighbours that agree in all of this are shaped together. Without a face a character is a sprite, or not shown.
struct RunKind {
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    // The bidirectional embedding level: even runs left to right, odd right to left.
    int level = 0;

    bool operator==(const RunKind&) const = default;
};

// Punctuation, digits and combining marks, for instance, which say nothing of the script around
// them.
bool isOfAnyScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// Joiners, direction marks and variation selectors: they steer the shaping of their neighbours and have no ink.
bool isSteering(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) ||
           hb_unicode_general_category(hb_unicode_funcs_get_default(), c) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// Shapes a single paragraph. Its indices count from the paragraph's beginning, and adding `start`
// turns them into indices of the whole text.
class ParagraphShaper {
public:
    ParagraphShaper(ShapedText& shaped, const FontAsset& font, int start, int length)
        : shaped(shaped), font(font), start(start), length(length),
          codes(shaped.styled.characters.begin() + start, shaped.styled.characters.begin() + start + length),
          kinds(length), breaks(findLineBreaks(std::u32string_view(shaped.styled.characters).substr(start, length))) {}

    // Both resolve steps must come first, since runs are cut by comparing what they fill in. An
    // empty paragraph has no runs but is still recorded, with no clusters, so a blank line is not
    // lost.
    void shape() {
        ShapedText::Paragraph paragraph{static_cast<int>(shaped.clusters.size())};
        paragraph.rightToLeft = resolveDirections();
        resolveScriptsAndFaces();
        for (int from = 0, to = 0; from < length; from = to) {
            while (to < length && kinds[to] == kinds[from])
                ++to;
            if (kinds[from].face)
                shapeRun(from, to);
            else
                addWithoutGlyphs(from, to);
        }
        paragraph.endCluster = static_cast<int>(shaped.clusters.size());
        shaped.paragraphs.push_back(paragraph);
    }

private:
    const Sprite* spriteAt(int i) const { return shaped.styled.styles[start + i].sprite.get(); }

    /// Returns whether the paragraph as a whole runs from right to left.
    bool resolveDirections() {
        std::vector<FriBidiCharType> types(length);
        fribidi_get_bidi_types(codes.data(), length, types.data());
        // With nothing that runs from right to left, all levels can stay 0 and the full algorithm
        // is skipped.
        if (std::ranges::none_of(types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); }))
            return false;

        std::vector<FriBidiBracketType> brackets(length);
        std::vector<FriBidiLevel> levels(length);
        // Neutral, so the first strongly directed character decides; the call below writes the
        // answer back.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
        // Gives the highest level plus one, so zero means failure. The paragraph is then treated
        // as left to right.
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
            return false;
        for (int i = 0; i < length; ++i)
            kinds[i].level = levels[i];
        return FRIBIDI_IS_RTL(direction);
    }

    void resolveScriptsAndFaces() {
        hb_script_t current = HB_SCRIPT_COMMON;
        for (int i = 0; i < length; ++i) {
            const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), codes[i]);
            // Characters without a script of their own join the one before them, so the "!" in
            // "Привет!" is Cyrillic. At the beginning of a paragraph they stay common.
            if (!isOfAnyScript(script))
                current = script;
            kinds[i].script = current;
            // Looks at the face of the character before, so the loop has to go forwards.
            kinds[i].face = faceFor(i, script == HB_SCRIPT_INHERITED);
        }
    }

    const FontFace* faceFor(int i, bool isMark) const {
        const char32_t code = codes[i];
        // Sprites and control characters, the tab among them, go without a face.
        if (spriteAt(i) || code < U' ' || (code >= 0x7F && code < 0xA0))
            return nullptr;
        const FontFace* previous = i > 0 ? kinds[i - 1].face : nullptr;
        // Keeps a mark in the run of its letter, as an accent after "e", because HarfBuzz can
        // place it only if both are shaped together. If that face lacks the mark, it is looked up
        // like any other character. A steering character with nothing before it gets no face.
        if (isSteering(code) || (isMark && previous && previous->glyphOf(code)))
            return previous;
        return font.faceFor(code);
    }

    // Call this before adding the cluster's glyphs, since firstGlyph is the present end of the
    // array. Whether a line may start here is judged by the cluster's first character.
    ShapedText::Cluster& addCluster(int from, int to) {
        return shaped.clusters.emplace_back(ShapedText::Cluster{.firstCharacter = start + from,
                                                                .characterCount = to - from,
                                                                .firstGlyph = static_cast<int>(shaped.glyphs.size()),
                                                                .level = kinds[from].level,
                                                                .mayStartLine = breaks[from],
                                                                .isSpace = isBreakingSpace(codes[from])});
    }

    void addWithoutGlyphs(int from, int to) {
        for (int i = from; i < to; ++i) {
            ShapedText::Cluster& cluster = addCluster(i, i + 1);
            // Scaled to a fixed height: a sprite twice as wide as it is high takes two
            // spriteHeights and a margin on either side. A tab takes one em, and other characters
            // here take no room.
            if (const Sprite* sprite = spriteAt(i))
                cluster.advance =
                    ShapedText::spriteHeight * sprite->size().x / sprite->size().y + 2 * ShapedText::spriteMargin;
            else if (codes[i] == U'\t')
                cluster.advance = 1;
        }
    }

    void shapeRun(int from, int to) {
        // Without optional ligatures "fi" is two letters to a caret and a typewriter. Those that Arabic needs remain.
        static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                                  HB_FEATURE_GLOBAL_END};
        static hb_buffer_t* const buffer = hb_buffer_create();
        const RunKind& kind = kinds[from];
        const bool rightToLeft = kind.level % 2 != 0;

        hb_buffer_clear_contents(buffer);
        // Passes the whole paragraph and marks out the run within it, so that letters at its edges
        // see their neighbours and join properly. Cluster numbers then are indices into the
        // paragraph.
        hb_buffer_add_codepoints(buffer, codes.data(), length, from, to - from);
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, kind.script);
        hb_buffer_set_language(buffer, textLanguage);
        // For Arabic script the feature count is 0, which leaves the ligatures on.
        hb_shape(kind.face->shaper(), buffer, &noLigatures, kind.script == HB_SCRIPT_ARABIC ? 0 : 1);
        // HarfBuzz gives right-to-left glyphs from left to right, with cluster numbers falling.
        // The loop below needs them rising, because a cluster ends where the next begins.
        if (rightToLeft)
            hb_buffer_reverse_clusters(buffer);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const float ems = kind.face->emsPerUnit();
        // Each turn takes the glyphs of one cluster. In a run of characters 0 to 3, cluster
        // numbers 0, 0, 1, 3 give two glyphs for character 0, one for characters 1 and 2 together,
        // and one for character 3.
        for (unsigned first = 0, end = 0; first < count; first = end) {
            while (end < count && infos[end].cluster == infos[first].cluster)
                ++end;
            ShapedText::Cluster& cluster = addCluster(infos[first].cluster, end < count ? infos[end].cluster : to);
            cluster.glyphCount = static_cast<int>(end - first);
            for (unsigned i = first; i < end; ++i) {
                const Vector2 offset = Vector2(positions[i].x_offset, positions[i].y_offset) * ems;
                // The advance so far serves as the pen, so a cluster's second glyph is placed
                // after its first.
                shaped.glyphs.push_back({kind.face, infos[i].codepoint, offset + Vector2(cluster.advance, 0)});
                cluster.advance += static_cast<float>(positions[i].x_advance) * ems +
                                   (positions[i].x_advance != 0 ? kind.face->emboldening() : 0);
            }
        }
    }

    ShapedText& shaped;
    const FontAsset& font;
    const int start;
    const int length;
    const std::vector<std::uint32_t> codes;
    std::vector<RunKind> kinds;
    const std::vector<bool> breaks;
};

// The ellipsis belongs to no paragraph and is kept as a cluster apart. If no face has the
// character, glyph 0 stands in.
void addEllipsis(ShapedText& shaped, const FontAsset& font) {
    const FontFace* face = font.faceFor(U'…');
    if (!face)
        return;
    const std::uint32_t glyph = face->glyphOf(U'…');
    shaped.ellipsis = {
        .firstGlyph = static_cast<int>(shaped.glyphs.size()), .glyphCount = 1, .advance = face->advanceOf(glyph)};
    shaped.glyphs.push_back({face, glyph});
}

}  // namespace

ShapedText ShapedText::shape(StyledText styled, const FontAsset& font) {
    ++shapings;
    ShapedText shaped{std::move(styled)};
    const std::u32string& characters = shaped.styled.characters;
    shaped.glyphs.reserve(characters.size() + 1);
    shaped.clusters.reserve(characters.size());
    // With `<=`, an empty text still gets one paragraph, and "ab\n" gets a second, empty one:
    // start becomes 3, which equals the size.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        ParagraphShaper(shaped, font, static_cast<int>(start), static_cast<int>(end - start)).shape();
        start = end + 1;
    }
    addEllipsis(shaped, font);
    // Line measures come from the face that supplies the space, whichever other faces the text
    // uses.
    if (const FontFace* face = font.faceFor(U' ')) {
        shaped.ascent = face->ascent();
        shaped.descent = face->descent();
    }
    return shaped;
}

std::uint64_t ShapedText::shapeCount() {
    return shapings;
}

// Affects later shapings; texts already shaped keep their forms.
void ShapedText::setLanguage(std::string_view tag) {
    textLanguage =
        tag.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(tag.data(), static_cast<int>(tag.size()));
}

}  // namespace Platform
