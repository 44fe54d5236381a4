/*
 * Puts small coloured squares on a 200 x 200 screen and checks single pixels for what lies on top,
 * is cut away or is blended. The tests place sprites by their offset from the middle and take a
 * picture of the scene, except the culling test, which calls the collecting step itself and reads
 * its counts. Pixels count from the bottom left with y pointing up, so a square at {-60, 0} is
 * looked up at (40, 100).
 */
#include "platform/render/DrawPass.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "tests/picture/Picture.h"
#include "tests/platform/support/FreshScene.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using Testing::looksLike;
using Testing::Picture;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A square of 40 pixels in four colours: red and green above, blue and white below.
std::shared_ptr<Texture> quartered() {
    std::vector<Pixel> pixels;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            pixels.push_back(y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white));
    }
    return std::make_shared<Texture>(40, 40, pixels);
}

/// A screen of 200 x 200 with the world's origin in its middle, at one pixel to the canvas unit, in a fresh scene.
class DrawPassTest : public testing::Test {
protected:
    DrawPassTest() {
        Screen::setSize(200, 200);
        // The orthographic size is half the visible height: 100 canvas units above and below the
        // origin fill the 200 pixels.
        camera.setOrthographicSize(100 / canvasUnitsPerWorldUnit);
    }

    static SpriteRenderer& place(std::shared_ptr<Sprite> sprite, Vector3 pixels) {
        auto& renderer = SceneObject::create("sprite").addComponent<SpriteRenderer>();
        renderer.setSprite(std::move(sprite));
        // Offsets come in canvas units, which are pixels here, while transforms take world units.
        renderer.transform().setPosition(pixels / canvasUnitsPerWorldUnit);
        return renderer;
    }

    static std::shared_ptr<Sprite> square(Pixel color) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(40, 40, std::vector(1600, color)));
    }

    // Members are built in the order they stand, so the scene is emptied before the camera is made
    // in it. The constructor's body runs last, and its screen size replaces the one that the fresh
    // scene sets.
    Testing::FreshScene fresh;
    Camera& camera = SceneObject::create("camera").addComponent<Camera>();
    DrawList list;
};

TEST_F(DrawPassTest, DrawsBySortingOrderThenDepthThenAge) {
    place(square(red), {-60, 0, 5}).setSortingOrder(1);
    place(square(green), {-60, 0, 0});
    place(square(green), {0, 0, -1});
    place(square(blue), {0, 0, 0});
    SpriteRenderer& older = place(square(red), {60, 0, 0});
    place(square(blue), {60, 0, 0});
    // Red is the older and lies beneath. Switching it off and on must not make it count as newer,
    // or it would cover blue.
    older.setEnabled(false);
    older.setEnabled(true);

    Picture picture = Picture::take("draw-order");

    EXPECT_EQ(picture.at(40, 100), red);
    EXPECT_EQ(picture.at(100, 100), green);
    EXPECT_EQ(picture.at(160, 100), blue);
    EXPECT_EQ(picture.at(100, 10), black);
}

// An amount over a figure stays over every figure that later passes in front of it, whatever their sorting orders.
TEST_F(DrawPassTest, AHigherSortingLayerLiesOverAllOfALowerOne) {
    // Order and depth both speak for the red square, so white can win by its layer alone.
    SpriteRenderer& label = place(square(white), {0, -60, 5});
    label.setSortingLayer(1);
    label.setSortingOrder(-100);
    place(square(red), {0, -60, -1}).setSortingOrder(100);

    Picture picture = Picture::take("sorting-layer");

    EXPECT_EQ(picture.at(100, 40), white);
}

TEST_F(DrawPassTest, LeavesOutWhatNoCameraSees) {
    auto sprite = square(red);
    place(sprite, {0, 0, 0});
    // A square reaches 20 pixels from its centre: at 119 its lower edge is at 99, just inside the
    // view's 100, while at 121 it is at 101 and culled.
    place(sprite, {0, 119, 0});
    place(sprite, {0, 121, 0});
    place(sprite, {0, 0, 0}).sceneObject().setLayer(31);
    place(sprite, {0, 0, 0}).sceneObject().setActive(false);
    place(sprite, {0, 0, 0}).sceneObject().destroyNow();
    // Mask 1 leaves out layer 31. That square, the inactive one and the destroyed one count
    // neither as drawn nor as culled.
    camera.setCullingMask(1);

    DrawStats stats = DrawPass::collect(list);

    EXPECT_EQ(stats.drawnRenderers, 2);
    EXPECT_EQ(stats.culledRenderers, 1);
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(DrawPassTest, ALaterCameraDrawsOverAnEarlierOne) {
    auto& backdrop = SceneObject::create("backdrop").addComponent<Camera>();
    // The lower depth draws first. This camera shows no objects, and its blue has to survive where
    // the second camera draws nothing.
    backdrop.setDepth(-100);
    backdrop.setCullingMask(0);
    backdrop.setBackgroundColor({0, 0, 1, 1});
    camera.transform().setPosition({1, 2, -10});
    place(square(red), Vector3(1, 2, 0) * canvasUnitsPerWorldUnit);

    Picture picture = Picture::take("cameras");

    EXPECT_EQ(picture.at(100, 100), red);
    EXPECT_EQ(picture.at(10, 10), blue);
    EXPECT_LT(glm::distance(camera.screenToWorldPoint(camera.worldToScreenPoint({3, 4, 0})), Vector2(3, 4)), 1e-4);
}

TEST_F(DrawPassTest, SpritesStandUprightFlipSliceAndTile) {
    // With the pivot at {0, 0} a position is the lower left corner. The border of 25 keeps the red
    // half and a strip of green unstretched.
    auto sprite = std::make_shared<Sprite>(quartered(), Sprite::Shape{{0, 0, 40, 40}, 1, {0, 0}, {25, 5, 5, 5}});
    place(sprite, {-100, 60, 0});
    place(sprite, {0, 60, 0}).setFlipX(true);
    SpriteRenderer& sliced = place(sprite, {-100, 0, 0});
    sliced.setDrawMode(SpriteRenderer::DrawMode::Sliced);
    sliced.setSize(Vector2(200, 40) / canvasUnitsPerWorldUnit);
    SpriteRenderer& tiled = place(sprite, {-100, -100, 0});
    tiled.setDrawMode(SpriteRenderer::DrawMode::Tiled);
    tiled.setSize(Vector2(90, 50) / canvasUnitsPerWorldUnit);

    Picture picture = Picture::take("sprite-modes");

    // Sliced, x 25 is just past the kept border and green; plain stretching from 40 to 200 would
    // show texel 5 there, which is red. Tiled, (85, 45) leaves 5 and 5 after whole tiles of 40,
    // hence blue.
    std::tuple<int, int, Pixel> cases[] = {{10, 190, red},  {30, 170, white}, {70, 190, green}, {90, 190, red},
                                           {15, 130, red},  {25, 130, green}, {85, 45, blue},   {70, 30, green},
                                           {95, 10, black}, {10, 55, black}};
    for (auto [x, y, color] : cases)
        EXPECT_TRUE(looksLike(picture.at(x, y), color)) << x << ", " << y;
}

TEST_F(DrawPassTest, MaterialsTintFadeAddAndRepeat) {
    camera.setBackgroundColor({0, 0, 1, 1});
    auto faded = std::make_shared<Material>();
    faded->setColor("tint", {1, 0, 0, 1});
    faded->setFloat("alpha", 0.5f);
    place(square(white), {-60, 0, 0}).setMaterial(faded);
    auto glow = std::make_shared<Material>();
    glow->setInt("additive", 1);
    place(square(red), {0, 0, 0}).setMaterial(glow);
    auto scrolled = std::make_shared<Material>();
    scrolled->setTextureScale("mainTexture", {2, 1});
    // At x 145 the sprite is about an eighth across: 0.125 * 2 - 7.5 = -7.25 repeats as 0.75, the
    // right half. At mid height 0.5 + 0.25 = 0.75 is the upper half, so green.
    scrolled->setTextureOffset("mainTexture", {-7.5f, 0.25f});
    place(std::make_shared<Sprite>(quartered()), {60, 0, 0}).setMaterial(scrolled);

    Picture picture = Picture::take("materials");

    std::tuple<int, int, Pixel> cases[] = {{40, 100, {128, 0, 127}}, {100, 100, {255, 0, 255}}, {145, 100, green},
                                           {155, 100, red},          {165, 100, green},         {145, 85, white},
                                           {145, 115, white}};
    for (auto [x, y, color] : cases)
        EXPECT_TRUE(looksLike(picture.at(x, y), color)) << x << ", " << y;
}

TEST_F(DrawPassTest, EdgesAreSmoothAndHaveNoDarkFringe) {
    camera.setBackgroundColor(Color::white());
    place(square(black), {-50, 0, 0}).transform().setEulerAngles({0, 0, 10});
    // Stretched to 40 x 20 pixels, the two texels meet at x 150, where filtering mixes them; the
    // second must not darken the mix.
    auto dot = std::make_shared<Texture>(2, 1, std::vector{white, Pixel{}});
    place(std::make_shared<Sprite>(dot), {50, 0, 0}).transform().setLocalScale(Vector3(20));

    Picture picture = Picture::take("edges");

    int greys = 0;
    // The window holds part of the tilted upper edge, near y 120. A hard edge would give no pixel
    // between black and white.
    for (int x = 35; x < 65; ++x) {
        for (int y = 110; y < 130; ++y)
            greys += picture.at(x, y) != black && picture.at(x, y) != white;
    }
    EXPECT_GT(greys, 10);
    EXPECT_TRUE(looksLike(picture.at(150, 100), white));
}

TEST_F(DrawPassTest, ATextureThatIsWrittenToShowsTheChange) {
    auto page = quartered();
    place(std::make_shared<Sprite>(page), {0, 0, 0});
    Picture::take("texture-before");

    // Texture rectangles count from the upper left corner: {0, 0} shows at (85, 115) and {30, 30}
    // at (115, 85).
    page->setCoverage({0, 0, 10, 10}, std::vector<std::uint8_t>(100, 255));
    page->setPixels({30, 30, 10, 10}, std::vector(100, green));
    Picture picture = Picture::take("texture-after");

    EXPECT_EQ(picture.at(85, 115), white);
    EXPECT_EQ(picture.at(115, 85), green);
    EXPECT_EQ(picture.at(95, 105), red);
}

}  // namespace
}  // namespace Platform
