/*
 * Draws the canvas's image kinds into one picture and probes single points of it, then checks an
 * image's mesh and its hit area directly. The pictures come from a generated disc whose
 * transparent corners, dark rim and gold middle tell stretching, tiling and cutting apart. Sprites
 * are set from code after show() has built the nodes, and the button is pressed before the picture
 * is taken. Probe points are offsets from a node's centre, with y going up.
 */
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/input/HitTest.h"
#include "tests/picture/Picture.h"
#include "tests/platform/support/CanvasFixture.h"

namespace Platform {
namespace {

using GraphicsTest = Testing::CanvasFixture;

// night is the background colour #332255, so a probe that expects it says that nothing is drawn
// there.
constexpr Pixel gold{255, 204, 0, 255}, ink{34, 17, 51, 255}, night{51, 34, 85, 255};

/// A gold disc with a dark rim, 40 units across.
std::shared_ptr<Texture> discTexture() {
    std::vector<Pixel> pixels;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Pixels run from 0 to 79, so 39.5 is the exact middle. Gold ends at 33, and the rim's
            // alpha falls from full to nothing between 39 and 40, which smooths the edge.
            const float radius = glm::distance(Vector2(x, y), Vector2(39.5f));
            Pixel pixel = radius < 33 ? gold : ink;
            pixel.a = static_cast<std::uint8_t>(255 * std::clamp(40 - radius, 0.f, 1.f));
            pixels.push_back(pixel);
        }
    }
    return std::make_shared<Texture>(80, 80, std::move(pixels));
}

std::shared_ptr<Sprite> disc(float border = 0) {
    // Two pixels to the unit make the 80 pixels 40 units wide, which is also the size of one tile.
    return std::make_shared<Sprite>(
        discTexture(),
        Sprite::Shape{.region = {0, 0, 80, 80}, .pixelsPerUnit = 2, .border = {border, border, border, border}});
}

TEST_F(GraphicsTest, DrawsEveryKindOfImage) {
    // The cells are 160 x 100 and lie 15 apart, so a point 55 below a centre is in the gap.
    // "faded" and its child each halve the alpha, leaving a quarter; that image gets no sprite and
    // is plain white.
    show(R"(<node anchor="fill"><Image color="#332255"/>
        <GridLayoutGroup cellSize="160 100" spacing="15" padding="15"/>
        <node name="sliced"><Image/></node>
        <node name="fitted"><Image preserveAspect="true"/></node>
        <node name="tiled"><Image type="Tiled"/></node>
        <node name="across"><Image type="Filled" fillAmount="0.6"/></node>
        <node name="down"><Image type="Filled" fillMethod="Vertical" fillReversed="true" fillAmount="0.4"/></node>
        <node name="clock"><Image type="Filled" fillMethod="Radial" fillAmount="0.7"/></node>
        <node name="back"><Image type="Filled" fillMethod="Radial" fillReversed="true" fillAmount="0.3"/></node>
        <node name="bar"><SlicedFilledImage fillAmount="0.7"/></node>
        <node name="raw"><RawImage/></node>
        <node name="masked"><RectMask/><node name="big" size="170"><Image/></node></node>
        <node name="faded"><CanvasGroup alpha="0.5"/><node size="80"><CanvasGroup alpha="0.5"/><Image/></node></node>
        <node name="button"><Image/><Button transition="None" pressScale="0.5"/>
            <node at="40 0" size="20"><Image/></node></node></node>)");
    for (const char* name : {"fitted", "tiled", "across", "down", "clock", "back", "big"})
        get<Image>(name).setSprite(disc());
    for (const char* name : {"sliced", "bar", "button"})
        get<Image>(name).setSprite(disc(19));
    get<RawImage>("raw").setTexture(discTexture());
    // The press is still held when the picture is taken. The button is then half its size and
    // reaches 40 from its centre, and the small square inside has moved from 40 to 20.
    press(centreOf("button"));

    struct Probe {
        const char* node;
        Vector2 offset;
        Pixel expected;
    };
    // Pairs lie on both sides of an edge. "across" fills 0.6 * 160 = 96 from -80 and ends at 16,
    // between 10 and 22; "down" fills 40 from the top at 50 and ends at 10. "clock" goes clockwise
    // from the top, so the left, three quarters round, lies past 0.7, while "back" goes the other
    // way and reaches it at a quarter. "faded" mixes 255 / 4 with 51 * 3 / 4 to give 102 in red.
    const Probe probes[] = {
        {"sliced", {-70, 30}, gold},
        {"sliced", {-79, 49}, night},
        {"fitted", {0, 35}, gold},
        {"fitted", {55, 0}, night},
        {"tiled", {-60, -30}, gold},
        {"tiled", {-40, -10}, night},
        {"across", {10, 0}, gold},
        {"across", {22, 0}, night},
        {"down", {0, 15}, gold},
        {"down", {0, 5}, night},
        {"clock", {20, 20}, gold},
        {"clock", {-20, -20}, gold},
        {"clock", {-30, 0}, night},
        {"back", {-30, 0}, gold},
        {"back", {20, 20}, night},
        {"bar", {25, 40}, gold},
        {"bar", {38, 0}, night},
        {"raw", {55, 0}, gold},
        {"masked", {0, 45}, gold},
        {"masked", {0, -55}, night},
        {"faded", {0, 0}, {102, 89, 128, 255}},
        {"button", {50, 0}, night},
        {"button", {20, 0}, {255, 255, 255, 255}},
    };
    const auto picture = Testing::Picture::take("canvas_images");
    for (const Probe& probe : probes) {
        const glm::ivec2 point(centreOf(probe.node) + probe.offset);
        EXPECT_TRUE(Testing::looksLike(picture.at(point.x, point.y), probe.expected))
            << probe.node << " at " << probe.offset.x << ", " << probe.offset.y;
    }
}

TEST_F(GraphicsTest, TheMeshFollowsTheRectangleAndItsEffects) {
    // Shifts the mesh without changing its size, so the effect can be told from a change of the
    // rectangle.
    struct Nudge : MeshEffect {
        void modifyMesh(Mesh& mesh) override {
            for (Vertex& vertex : mesh.vertices)
                vertex.position.x += 5;
        }
    };
    show(R"(<node name="image"><Image/></node>)");
    auto& image = get<Image>("image");
    EXPECT_THAT(image.mesh().bounds(), Testing::IsRect(-50, -50, 100, 100));
    // The mesh has been built already, so adding the effect must cause it to be built again: the
    // left edge goes from -50 to -45.
    node("image").addComponent<Nudge>();
    EXPECT_THAT(image.mesh().bounds(), Testing::IsRect(-45, -50, 100, 100));

    // The size changes while the object is off, and the new mesh must still be there once it is
    // back on: -10 + 5 = -5 on the left, 20 wide.
    node("image").setActive(false);
    rect("image").setSizeDelta({20, 20});
    node("image").setActive(true);
    EXPECT_THAT(image.mesh().bounds(), Testing::IsRect(-5, -10, 20, 20));
}

TEST_F(GraphicsTest, AnAlphaThresholdLetsHitsThroughTransparentParts) {
    show(R"(<node name="coin"><Image alphaHitThreshold="0.1"/></node>)");
    get<Image>("coin").setSprite(disc());
    // The disc fills the 100 unit square. The point (30, 30) is about 42 from the centre, on the
    // opaque rim; (45, 45) is about 64 away, beyond the edge at 50, where the alpha of 0 is under
    // the threshold.
    EXPECT_EQ(HitTest::at(centreOf("coin") + Vector2(30, 30)).object, &node("coin"));
    EXPECT_EQ(HitTest::at(centreOf("coin") + Vector2(45, 45)).object, nullptr);
}

}  // namespace
}  // namespace Platform
