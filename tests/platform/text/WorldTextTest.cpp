/*
 * Drives a world text through whole frames and judges it mostly by the quads it puts into a draw
 * list: their corners, page coordinates, colours and texture. The fixture holds one text and one
 * list; draw() runs a frame, resets the list and its view, then draws, and quadColors() reduces
 * the result to one colour a quad. Glyph pages and the shaping counter are shared by the process,
 * so the pages are cleared for each test and the counter is compared with an earlier reading.
 */
#include "platform/text/WorldText.h"

#include "platform/render/DrawList.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Transform.h"
#include "platform/text/fonts/GlyphPages.h"

#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

/// Each test draws from glyph pages of its own, whatever the tests before it in the process rasterised.
class WorldTextTest : public testing::Test {
protected:
    // Members are made before this body runs, so the text exists already, but no test has given it
    // characters or drawn it yet.
    WorldTextTest() { GlyphPages::instance().forgetAll(); }
    ~WorldTextTest() override { text.sceneObject().destroyNow(); }

    /// Runs a frame and draws the text in the middle of a screen, at an awkward fraction of a pixel.
    std::vector<DrawList::ScreenVertex> draw(float pixelsPerCanvasUnit = 1) {
        FrameLoop::runFrame();
        list.reset({1000, 1000});
        // The scale applies before the translation, so the offset stays at 500.3 and 500.6 pixels
        // at any scale. With pixelsPerCanvasUnit 1 a canvas unit covers one pixel, with 2 it
        // covers two.
        list.setView(glm::scale(glm::translate(Matrix(1), {500.3f, 500.6f, 0}),
                                Vector3(canvasUnitsPerWorldUnit * pixelsPerCanvasUnit)));
        text.draw(list);
        // The vertices are copied out, because the next draw() resets the list. A text that draws
        // nothing gives an empty vector.
        return list.batches().empty() ? std::vector<DrawList::ScreenVertex>() : list.batches()[0].vertices;
    }

    std::vector<Pixel> quadColors() {
        std::vector<Pixel> colors;
        const auto vertices = draw();
        // Four vertices make a quad, and its first one stands for its colour. The order is that of
        // drawing, so earlier colours lie behind later ones.
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            colors.push_back(vertices[i].color);
        return colors;
    }

    static std::shared_ptr<FontMaterial> outlined() {
        auto material = std::make_shared<FontMaterial>();
        material->outlineWidth = 0.1f;
        return material;
    }

    WorldText& text = SceneObject::create("text").addComponent<WorldText>();
    DrawList list;
};

constexpr Pixel white{255, 255, 255, 255}, black{0, 0, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};

TEST_F(WorldTextTest, GlyphsMapOneToOneOntoScreenPixelsAtAnyScale) {
    text.setText("Lv 84 灯");
    text.setFontMaterial(outlined());
    for (const float scale : {1.f, 1.37f, 2.f}) {
        draw(scale);  // from the second frame on it is at rest
        const auto vertices = draw(scale);

        ASSERT_EQ(list.batches().size(), 1u);
        // The two spaces make no quads. The five other characters have an outline and a face each,
        // of four vertices: 40 in all.
        ASSERT_EQ(vertices.size(), 2 * 5 * 4u);
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            const Vector2 pixels = vertices[i + 2].position - vertices[i].position;
            // Vertices i and i + 2 are opposite corners. Page coordinates may run against the
            // screen's direction, hence the absolute value; times the page size they count texels,
            // so a quad 12 pixels wide must take 12 texels.
            const Vector2 texels = glm::abs(vertices[i + 2].uv - vertices[i].uv) * float{GlyphPages::pageSize};
            EXPECT_LT(glm::distance(pixels, texels), 0.01f);
            EXPECT_LT(glm::distance(vertices[i].position, glm::round(vertices[i].position)), 0.01f);
        }
    }
}

TEST_F(WorldTextTest, AScaleTweenRasterisesOnlyAFewSizes) {
    text.setText("M");
    // The left page coordinate of the glyph's quad stands for the image it was drawn from, so the
    // set counts distinct images over scales from 1/30 to 2.
    std::set<float> images;
    for (int frame = 1; frame <= 60; ++frame)
        images.insert(draw(static_cast<float>(frame) / 30)[0].uv.x);
    EXPECT_LE(images.size(), 8u);
}

TEST_F(WorldTextTest, OutlinesLieBehindAllFacesAndKeepTheirColor) {
    text.setText("a<color=#FF0000>b</color>");
    text.setFontMaterial(outlined());
    EXPECT_THAT(quadColors(), ElementsAre(black, black, white, red));

    // The text's colour reaches the face of "a" but neither the outlines nor "b", whose tag wins.
    text.setColor({0, 0, 1, 1});
    EXPECT_THAT(quadColors(), ElementsAre(black, black, blue, red));
}

TEST_F(WorldTextTest, HidingCharactersNeitherMovesNorShapesTheOthers) {
    text.setText("a<color=#FF0000>b</color>cd");
    const Vector2 first = draw()[0].position;
    const auto shapings = ShapedText::shapeCount();
    ASSERT_EQ(text.characterCount(), 4);

    text.setMaxVisibleCharacters(3);
    text.setCharacterAlpha(1, 0);
    text.setCharacterAlpha(2, 0.2f);
    // The limit hides "d" and the alpha of 0 hides "b", which leaves "a" and "c". For "c", 0.2 *
    // 255 = 51 in all four channels, as the colour is multiplied by its alpha.
    EXPECT_THAT(quadColors(), ElementsAre(white, Pixel{51, 51, 51, 51}));
    EXPECT_EQ(draw()[0].position, first);
    EXPECT_EQ(ShapedText::shapeCount(), shapings);

    text.setText("wxyz");  // the limit stays, the alphas go
    EXPECT_THAT(quadColors(), ElementsAre(white, white, white));
}

TEST_F(WorldTextTest, APresetOutlastsAChangeOfFontButTheFontsOwnMaterialDoesNot) {
    const auto fontA = std::make_shared<FontAsset>(std::vector<FontFile>(), outlined());
    const auto fontB = std::make_shared<FontAsset>(std::vector<FontFile>(), outlined());
    text.setFont(fontA);
    text.setFontMaterial(fontA->material());
    text.setFont(fontB);
    EXPECT_EQ(text.fontMaterial(), fontB->material());

    const auto preset = outlined();
    text.setFontMaterial(preset);
    text.setFont(fontA);
    EXPECT_EQ(text.fontMaterial(), preset);
}

TEST_F(WorldTextTest, ANewFallbackFontReachesTextsThatAreAlreadyShown) {
    const auto font = std::make_shared<FontAsset>();
    text.setFont(font);
    text.setText("Юг");
    const float before = text.preferredWidth();

    // The text itself is not touched between the two measurements, so the change must reach it
    // through the font.
    font->setFallbacks(
        {std::make_shared<FontAsset>(std::vector<FontFile>{{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}})});
    EXPECT_LT(text.preferredWidth(), before);
}

TEST_F(WorldTextTest, StillDrawsAfterItsGlyphPageHasBeenGivenUp) {
    text.setText("kept");
    const auto before = draw();
    const FontFace& face = *FontAsset::standard().faceFor(U'W');
    // A weak pointer, so that the test does not keep alive the page whose end it waits for.
    const std::weak_ptr page = GlyphPages::instance().find(face, face.glyphOf(U'W'), {10}).page;
    // Forty large sizes, 500 to 519.5, crowd the pages until the first is given up. The text must
    // still hold that page, as the checks below show, and let go of it once it draws other
    // characters.
    for (float size = 500; size < 520; size += 0.5f)
        GlyphPages::instance().find(face, face.glyphOf(U'W'), {size});

    EXPECT_EQ(draw().size(), before.size());
    EXPECT_EQ(list.batches()[0].texture, page.lock().get());
    text.setText("new");
    draw();
    EXPECT_TRUE(page.expired());
}

}  // namespace
}  // namespace Platform
