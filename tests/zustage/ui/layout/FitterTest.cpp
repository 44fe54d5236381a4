/*
 * Checks that a fitter places its own rectangle over a target, be it a sprite in the world or a
 * rectangle on a world canvas. Targets register themselves, and the fitter reacts at registration
 * or, when asked to, on later frames.
 */
#include "zustage/ui/layout/Fitter.h"

#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/support/CanvasFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using Testing::IsRect;

class FitterTest : public Testing::CanvasFixture {
protected:
    /// A world unit is 200 pixels and a canvas unit 2.
    void SetUp() override {
        // The camera sees 9.6 world units in height, twice its orthographic size, so 1920 pixels
        // give 200 for each.
        Screen::setSize(1080, 1920);
        make(R"(<node tag="MainCamera"><Camera orthographicSize="4.8"/></node>)");
    }

    static SceneObject& spriteTarget(Vector2 position) {
        SceneObject& object = SceneObject::create("sprite");
        object.transform().setPosition(Vector3(position, 0));
        auto& renderer = object.addComponent<SpriteRenderer>();
        renderer.setSprite(std::make_shared<Sprite>(std::make_shared<Texture>(4, 4)));
        renderer.setDrawMode(SpriteRenderer::DrawMode::Sliced);
        // Added last, because registering can trigger a fit at once, which needs the position and
        // sprite in place.
        object.addComponent<FitTarget>();
        return object;
    }

    Rect framed() const { return rect("frame").worldBounds(); }
};

TEST_F(FitterTest, FramesTheLatestTargetAsSoonAsItRegisters) {
    show(R"(<node name="frame"><Fitter margin="10 5"/></node>)");
    spriteTarget({0, 0});
    // The margin takes 20 pixels off the left and right and 10 off the top and bottom of a 200
    // pixel square centred at 540, 960.
    EXPECT_THAT(framed(), IsRect(460, 870, 160, 180));
    spriteTarget({1, 2});
    EXPECT_THAT(framed(), IsRect(660, 1270, 160, 180));

    get<Fitter>("frame").setEnabled(false);
    spriteTarget({0, 0});
    EXPECT_THAT(framed(), IsRect(660, 1270, 160, 180));
}

TEST_F(FitterTest, FollowsAMovingRendererAndFallsBackOnTheRectangleOutOfSight) {
    SceneObject& sprite = spriteTarget({0, 0});
    show(R"(<node name="button" anchor="bottom-left" size="50 20"/>
            <node name="frame"><Fitter fitOnLateUpdate="true" followRect="button"/></node>)");
    // A marker size that any further fit would overwrite.
    rect("frame").setSizeDelta({1, 1});
    frame();
    EXPECT_EQ(rect("frame").sizeDelta(), Vector2(1, 1)) << "a resting target is not fitted again";

    sprite.transform().setPosition({1, 0, 0});
    frame();
    EXPECT_THAT(framed(), IsRect(640, 860, 200, 200));
    // Fifty units are 10000 pixels, far off screen, so the frame takes the button's 50 by 20
    // canvas units, or 100 by 40 pixels.
    sprite.transform().setPosition({50, 0, 0});
    frame();
    EXPECT_THAT(framed(), IsRect(0, 0, 100, 40));
}

TEST_F(FitterTest, FindsARectangleInTheWorldOnlyWhileItsTargetIsEnabled) {
    SceneObject& sign = make(R"(<node size="100 50" scale="0.01"><Canvas mode="World"/>
        <FitTarget fitType="Rect" id="sign"/></node>)");
    sign.setActive(false);
    show(R"(<node name="frame" size="2"><Fitter searchTargetId="sign"/></node>)");
    // With its target inactive the frame keeps its own 2 units, or 4 pixels, about the centre.
    EXPECT_THAT(framed(), IsRect(538, 958, 4, 4));
    sign.setActive(true);
    // Scaled by 0.01 the sign is 1 by 0.5 world units, hence 200 by 100 pixels.
    EXPECT_THAT(framed(), IsRect(440, 910, 200, 100));
}

}  // namespace
}  // namespace ZuStage
