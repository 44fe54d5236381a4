/*
 * Follows text from markup to placed glyphs: tags are parsed, faces chosen, characters shaped,
 * breaks found, and lines wrapped, balanced, aligned or cut. Several layout tests go through
 * linesOf, which shapes a text, arranges it in a box and gives the lines back as strings in visual
 * order. Their boxes are mostly measured with widthOf in the same font, so the breaks do not hang
 * on a font's exact figures. The language and the log sink outlive a test, so the tests that
 * change them put them back.
 */
#include "platform/text/layout/TextLayout.h"

#include "platform/device/EngineLog.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/text/ArabicShaping.h"
#include "platform/text/fonts/FontAsset.h"
#include "platform/text/fonts/FontFace.h"
#include "platform/text/layout/LineBreaks.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Utf8.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <utility>

#include <fstream>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Utf8 = ZuEngine::Utf8;

SpriteAtlas coinSheet() {
    return SpriteAtlas({{"coin", std::make_shared<Sprite>(std::make_shared<Texture>(8, 8))}});
}

ShapedText shape(std::string_view text, const FontAsset& font = FontAsset::standard()) {
    const SpriteAtlas sheet = coinSheet();
    return ShapedText::shape(StyledText::parse(text, &sheet), font);
}

// Measures in the default format, whose font size is 20; the auto-size test counts on that.
float widthOf(std::string_view text) {
    return TextLayout::preferredWidth(shape(text), {});
}

/// Each line's characters as they stand from left to right.
std::vector<std::string> linesOf(std::string_view source, const TextFormat& format, Vector2 box) {
    const ShapedText text = shape(source);
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const auto& [cluster, position] : TextLayout::arrange(text, format, box).placements) {
        // A change of baseline opens a line. The optional starts empty and so differs from the
        // first position, which opens the first line.
        if (std::exchange(baseline, position.y) != position.y)
            lines.emplace_back();
        const auto characters = text.styled.characters.substr(cluster.firstCharacter, cluster.characterCount);
        // A cluster without source characters is the ellipsis that the layout adds.
        lines.back() += characters.empty() ? "…" : Utf8::encode(characters);
    }
    return lines;
}

TEST(StyledText, ColorsNestAndSpritesAreOneCharacter) {
    const SpriteAtlas sheet = coinSheet();
    const auto text = StyledText::parse("a<color=#FF0000>b<color=#00FF00>c</color>d</color><sprite name=coin>", &sheet);

    // The sprite stands as U+FFFC and has a style of its own, like the letters.
    EXPECT_EQ(text.characters, U"abcd\uFFFC");
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[2].color, (Color{0, 1, 0, 1}));
    // Closing the green brings back the red around it.
    EXPECT_EQ(text.styles[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[4].sprite, sheet.getSprite("coin"));
}

TEST(StyledText, AnythingElseIsShownAsWritten) {
    const SpriteAtlas sheet = coinSheet();
    // Angle brackets also occur in names and prose. An unknown or unfinished tag, a close without
    // an open, a short colour code and an unknown sprite stay text.
    for (const char* name : {"<size=900>Bob", "I <3 you", "a>b<c", "</color>", "<color=#12>x", "<color=", "<<>>", "<>",
                             "<sprite name=missing>", "<sprite name=\">"})
        EXPECT_EQ(Utf8::encode(StyledText::parse(name, &sheet).characters), name);
}

TEST(ShapedText, EveryScriptHasItsGlyphs) {
    for (const char* sample : {"Lamplighter ñßşğệ×★", "Фонарщик", "ผู้จุดตะเกียง", "مُشعل المصابيح،", "点灯人，燈",
                               "ランプを灯す", "점등원", "a\u200D\uFE0F\tb\r\n"}) {
        // Index 0 is a font's glyph for a character it lacks. The joiner, variation selector and
        // control characters of the last sample must not show as that either.
        for (const ShapedText::Glyph& glyph : shape(sample).glyphs)
            EXPECT_NE(glyph.index, 0u) << sample;
    }
}

TEST(ShapedText, HanCharactersTakeTheFormsOfTheLanguage) {
    const auto formsIn = [](std::string_view language) {
        ShapedText::setLanguage(language);
        std::vector<std::uint32_t> forms;
        for (const ShapedText::Glyph& glyph : shape("直骨").glyphs)
            forms.push_back(glyph.index);
        return forms;
    };
    const auto fontsOwn = formsIn("");
    EXPECT_EQ(formsIn("zh-Hans"), fontsOwn);
    EXPECT_NE(formsIn("ja"), fontsOwn);
    EXPECT_NE(formsIn("zh-Hant"), fontsOwn);
    EXPECT_NE(formsIn("ja"), formsIn("zh-Hant"));
    // The language is shared by the process, and later tests expect the font's own forms.
    ShapedText::setLanguage("");
}

TEST(ShapedText, ArabicLettersJoinEvenAcrossATag) {
    const ShapedText text = shape(shapeArabic("ع<color=#FF0000>ع</color>ع"));

    // One letter alone, then three in a row: if the tag cut the joining, forms would repeat and
    // the set would stay below four.
    std::set<std::uint32_t> forms{shape("ع").glyphs[0].index};
    for (const ShapedText::Cluster& cluster : text.clusters)
        forms.insert(text.glyphsOf(cluster)[0].index);
    EXPECT_EQ(forms.size(), 4u);  // alone, first, middle and last
}

TEST(FontAsset, ABrokenFileIsNamedOnceWhenNeededAndPassedOver) {
    const TemporaryDirectory directory;
    const auto broken = directory.path() / "broken.ttf";
    // The temporary stream closes at the end of the statement, so the text is written before the
    // font is looked at.
    std::ofstream(broken) << "not a font";
    std::vector<std::string> errors;
    // The sink writes into a local, so the former one has to return before the test ends.
    const auto console = EngineLog::setSink([&](LogType, const std::string& line) { errors.push_back(line); });
    const FontAsset font({{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"}, {broken}});

    // The first face has these letters, so the broken file is left alone. The Cyrillic ones below
    // make the asset turn to it, and two characters still give one message.
    shape("Latin", font);
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(shape("Юг", font).glyphs[0].index, 0u);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("broken.ttf")));
    EngineLog::setSink(console);
}

TEST(FontAsset, CyrillicIsRoundedLikeTheGamesFaceAndFittedToIt) {
    const char* const rounded = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    const FontFace* game = FontAsset::standard().faceFor(U'A');
    const FontFace* cyrillic = FontAsset::standard().faceFor(U'Ж');
    // open hands out the same face for the same path, index and fit, which lets faces be compared
    // by address.
    EXPECT_EQ(game, &FontFace::open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    EXPECT_EQ(cyrillic, &FontFace::open(rounded, 0, {0.9f, 0.04f}));
    EXPECT_EQ(shape("Фонарщик 12").glyphs[0].face, cyrillic);
    // Eight letters and a space come before the 1, which makes it glyph 9.
    EXPECT_EQ(shape("Фонарщик 12").glyphs[9].face, game);  // figures and spaces stay the game's own

    // Shrunk, then thickened: the advance grows by the emboldening, and so does the ink of a stem.
    const FontFace& plain = FontFace::open(rounded);
    const FontFace& fitted = FontFace::open(rounded, 0, {0.5f, 0.1f});
    const std::uint32_t glyph = plain.glyphOf(U'Н');
    EXPECT_FLOAT_EQ(fitted.advanceOf(glyph), plain.advanceOf(glyph) / 2 + 0.1f);
    const GlyphBitmap big = plain.rasterize(glyph, {.size = 50});
    const GlyphBitmap halved = fitted.rasterize(glyph, {.size = 100});
    // At size 100 the halved outline matches the plain one at 50, and 0.1 of 100 then adds 10
    // pixels.
    EXPECT_NEAR(halved.width, big.width + 10, 2);
    EXPECT_NEAR(halved.height, big.height + 10, 2);
    EXPECT_NEAR(halved.left, big.left, 1);  // the bearing is kept
    EXPECT_THROW(FontFace::open(rounded, 0, {0, 0}), ZuEngine::IOException);
}

TEST(FontAsset, ArabicStandsHigherOnTheLineByWholePixels) {
    const char* const arabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
    const FontFace* fitted = FontAsset::standard().faceFor(U'ي');
    EXPECT_EQ(fitted, &FontFace::open(arabic, 0, {.rise = 0.07f}));

    const FontFace& plain = FontFace::open(arabic);
    const std::uint32_t glyph = plain.glyphOf(U'ي');
    // The rise is 0.07 of the size, rounded to whole pixels: 14 gives 0.98 and so 1, 20 gives 1.4
    // and so 1, 28 gives 1.96 and so 2, 60 gives 4.2 and so 4.
    for (const auto& [size, pixels] : {std::pair{14.f, 1}, {20.f, 1}, {28.f, 2}, {60.f, 4}}) {
        const GlyphBitmap low = plain.rasterize(glyph, {.size = size});
        const GlyphBitmap high = fitted->rasterize(glyph, {.size = size});
        EXPECT_EQ(high.top - low.top, pixels) << size;
        EXPECT_EQ(high.height, low.height) << size;  // the same ink, moved: no blur
        EXPECT_EQ(high.coverage, low.coverage) << size;
    }
    EXPECT_FLOAT_EQ(fitted->advanceOf(glyph), plain.advanceOf(glyph));
}

TEST(LineBreaks, FollowEachScriptsRules) {
    for (const std::u32string_view marked :
         {U"one  |two-|fold |-5 |go !", U"ฉัน|กิน|ข้าว", U"你|好，|世|界。|「灯」|100|个", U"ちょっと|待ってー",
          U"125でこの|エレベーター|係と|お別れしますか？", U"はい。|いいえ",
          U"これらの|ワールドは|次の|時代に|目覚めます", U"등불을 |켜다",
          U"https://glimmerwick.example/|invite?|referrer=4D7D |1/3 |km/h |and/or |why?not",
          U"见|https://glimmerwick.example/|invite，|时|速|km/h",
          U"招|待：|https://glimmerwick.example/|invite。|時|速|km/h"}) {
        std::u32string text;
        std::vector<bool> expected;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            // The bar is no part of the text; it sets the flag of the character after it. In "등불을
            // |켜다" the flag at index 4 is true and the others are false.
            if (marked[i] == U'|')
                continue;
            text += marked[i];
            expected.push_back(i > 0 && marked[i - 1] == U'|');
        }
        EXPECT_EQ(findLineBreaks(text), expected) << Utf8::encode(marked);
    }
}

// A word of kanji is judged in one pass, so a paragraph of nothing else takes no longer than its length.
TEST(LineBreaks, KeepALongRunOfKanjiThatKanaEndWhole) {
    const std::u32string word = std::u32string(200'000, U'字') + U"に字";
    const std::vector<bool> breaks = findLineBreaks(word);
    EXPECT_EQ(std::ranges::count(breaks, true), 1);
    // The kana at 200,000 stays with the run before it, and the break falls ahead of the last
    // character.
    EXPECT_TRUE(breaks[200'001]);
}

TEST(TextLayout, WrapsAtWordsAndSplitsOnlyWhatIsTooLong) {
    // A box exactly as wide as two words holds them; the space at which the line wraps is not
    // placed.
    EXPECT_THAT(linesOf("one two three\nfour", {}, {widthOf("one two"), 500}), ElementsAre("one two", "three", "four"));
    EXPECT_THAT(linesOf("a mmmmm", {}, {widthOf("mmm"), 500}), ElementsAre("a", "mmm", "mm"));
    // Even a box of negative width takes one character to the line, so wrapping comes to an end.
    EXPECT_THAT(linesOf("ab", {}, {-5, 0}), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("one two", {.wrap = false}, {10, 10}), ElementsAre("one two"));
}

TEST(TextLayout, BalancedLinesLeaveNoWordOnItsOwn) {
    const char* skill = "Hop To It: attacks twice as fast.";
    const Vector2 box{widthOf("Hop To It: attacks twice as") + 1, 500};
    EXPECT_THAT(linesOf(skill, {}, box), ElementsAre("Hop To It: attacks twice as", "fast."));
    EXPECT_THAT(linesOf(skill, {.balanced = true}, box), ElementsAre("Hop To It: attacks", "twice as fast."));
    // Balancing moves words between the lines but adds no line.
    EXPECT_EQ(TextLayout::preferredHeight(shape(skill), {.balanced = true}, box.x),
              TextLayout::preferredHeight(shape(skill), {}, box.x));
    // A line that fits stays whole, and a word too long for the box is split as it would be anyway.
    EXPECT_THAT(linesOf("one two", {.balanced = true}, {500, 500}), ElementsAre("one two"));
    EXPECT_THAT(linesOf("a mmmmm", {.balanced = true}, {widthOf("mmm"), 500}), ElementsAre("a", "mmm", "mm"));
}

TEST(TextLayout, OrdersRightToLeftTextLineByLine) {
    const char* text = "اب 12 جد هو";
    // Letters are listed from left to right and so appear reversed, while the digits of 12 keep
    // their order.
    EXPECT_THAT(linesOf(text, {}, {500, 500}), ElementsAre("وه دج 12 با"));
    // Lines are broken in reading order and reordered afterwards; the other way round, the first
    // line would hold the last words.
    EXPECT_THAT(linesOf(text, {}, {widthOf("اب 12") + 1, 500}), ElementsAre("12 با", testing::_, testing::_));
}

TEST(TextLayout, CutsShortWhatOverflows) {
    const float twoLines = TextLayout::preferredHeight(shape("a\nb"), {}, 100);
    EXPECT_THAT(linesOf("a\nb\nc", {.overflow = TextOverflow::Truncate}, {100, twoLines}), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("a\nb\nc", {.overflow = TextOverflow::Ellipsis}, {100, twoLines}), ElementsAre("a", "b…"));
    // A height of 1 is too little for a line, yet the first one stays; here the width does the
    // cutting.
    EXPECT_THAT(linesOf("mmmmmm", {.wrap = false, .overflow = TextOverflow::Ellipsis}, {widthOf("mmm…") + 1, 1}),
                ElementsAre("mmm…"));
    // With nothing but line ends in the text, the ellipsis stands alone.
    EXPECT_THAT(linesOf("\n\n", {.overflow = TextOverflow::Ellipsis}, {100, 1}), ElementsAre("…"));
}

TEST(TextLayout, AutoSizeShrinksRatherThanSplitAWord) {
    const ShapedText text = shape("Lamplighter");
    const TextFormat format{.autoSize = true, .fontSizeMin = 8, .fontSizeMax = 40};
    const float widthAt20 = widthOf("Lamplighter");

    EXPECT_EQ(TextLayout::arrange(text, format, {1000, 1000}).fontSize, 40);
    EXPECT_EQ(TextLayout::arrange(text, format, {widthAt20, 1000}).fontSize, 20);
    // A line is 1.25 times the font size high, so 15 leaves room for 12. The empty box below falls
    // back to the minimum.
    EXPECT_EQ(TextLayout::arrange(text, format, {1000, 15}).fontSize, 12);
    EXPECT_EQ(TextLayout::arrange(text, format, {0, 0}).fontSize, 8);
}

TEST(TextLayout, AlignsInItsBox) {
    const auto boundsAt = [](TextAlignment alignment) {
        return TextLayout::arrange(shape("Gold"), {.alignment = alignment}, {200, 100}).bounds;
    };
    const auto isNear = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < 0.01f; };

    // The origin is the box's upper left corner with y pointing up, so positions inside are
    // negative. One line at size 20 is 25 high; aligned to the bottom, its top is at -100 + 25 =
    // -75.
    EXPECT_TRUE(isNear(boundsAt(TextAlignment::TopLeft).min(), {0, -25}));
    EXPECT_TRUE(isNear(boundsAt(TextAlignment::Center).center(), {100, -50}));
    EXPECT_TRUE(isNear(boundsAt(TextAlignment::BottomRight).max(), {200, -75}));
}

// As a countdown's "5m " is: the space that its unit ends with stays for the caret, and takes no room.
TEST(TextLayout, SpacesAtTheEndTakeNoRoom) {
    for (const auto& [bare, spaced] : {std::pair{"23Std 59Min", "23Std 59Min  "}, std::pair{"اب 12", "اب 12 "}}) {
        const auto arranged = [](const char* sample) {
            return TextLayout::arrange(shape(sample), {.alignment = TextAlignment::Center, .wrap = false}, {300, 40});
        };
        const TextLayout plain = arranged(bare);
        const TextLayout trailing = arranged(spaced);
        EXPECT_NEAR(trailing.bounds.center().x, plain.bounds.center().x, 0.01f) << spaced;
        const auto inkLeft = [](const TextLayout& layout) {
            float left = std::numeric_limits<float>::infinity();
            // In right-to-left text the space at the end lies to the left of the ink, so spaces
            // have to be passed over.
            for (const TextLayout::Placement& placement : layout.placements)
                if (!placement.cluster.isSpace)
                    left = std::min(left, placement.position.x);
            return left;
        };
        EXPECT_NEAR(inkLeft(trailing), inkLeft(plain), 0.01f) << spaced;
        EXPECT_FLOAT_EQ(widthOf(spaced), widthOf(bare)) << spaced;
        // The spaces keep their placements. Comparing sizes in bytes works because the samples
        // differ by ASCII spaces alone.
        EXPECT_EQ(trailing.placements.size(),
                  plain.placements.size() + (std::string_view(spaced).size() - std::string_view(bare).size()));
    }
}

TEST(TextLayout, CaretPositionsLeadBackToTheirCharacters) {
    for (const char* sample : {"fill it ", "سلم"}) {
        const ShapedText text = shape(sample);
        const TextLayout layout = TextLayout::arrange(text, {.wrap = false}, {300, 30});
        // A text of n characters has n + 1 caret positions, the last one after the final
        // character, even where that is a space.
        for (int i = 0; i <= std::ssize(text.styled.characters); ++i)
            EXPECT_EQ(layout.characterNearest(layout.caretX(i)), i) << sample;
    }
}

}  // namespace
}  // namespace Platform
