/*
 * Posts pointer events to an overlay with two buttons, one of which throws, and checks that clicks
 * count before any picture is taken and again after the throw.
 */
#include "platform/render/GuiOverlay.h"

#include "platform/device/Input.h"
#include "platform/scene/FrameLoop.h"
#include "tests/picture/Picture.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

class Cheats : public GuiOverlay {
public:
    int clicks = 0;

private:
    void onGui() override {
        label("100% of a line that is far too long for the screen, and therefore has to go on in a second one");
        label("Clicks: " + std::to_string(clicks));
        if (button({10, 100, 168, 55}, "Show First Purchase Gift", {.fontSize = 25}))
            ++clicks;
        if (button({178, 100, 168, 55}, "Fail", {.fontSize = 25}))
            throw ZuEngine::FormatException("bad amount");
    }
};

void click(Vector2 fromTopLeft) {
    // The overlay counts y from the top, input events from the bottom of a screen 960 high: 120
    // becomes 840.
    Vector2 at(fromTopLeft.x, 960 - fromTopLeft.y);
    Input::post(InputEvent::pointerDown(at));
    Input::post(InputEvent::pointerUp(at));
    FrameLoop::runFor(0.05);
}

TEST(GuiOverlayTest, ButtonsWorkWithoutBeingDrawnAndAfterACommandHasThrown) {
    Testing::LogCapture log;
    auto& cheats = SceneObject::create("cheats").addComponent<Cheats>();
    FrameLoop::runFor(0.05);

    click({50, 120});
    // Misses both buttons, which cover y 100 to 155.
    click({50, 300});
    click({200, 120});
    click({50, 120});

    EXPECT_EQ(cheats.clicks, 2);
    EXPECT_THAT(log.exceptions(), testing::ElementsAre("FormatException: bad amount"));
    EXPECT_NE(Testing::Picture::take("overlay").at(13, 960 - 103), (Pixel{0, 0, 0, 255}));
    // No fixture clears the scene here, so the test removes its own object.
    cheats.sceneObject().destroyNow();
    FrameLoop::runFrame();
}

}  // namespace
}  // namespace Platform
