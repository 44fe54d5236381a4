#include "tools/playtest/script/Gestures.h"

#include "platform/canvas/input/HitTest.h"
#include "tools/playtest/script/Sight.h"

#include <fmt/format.h>

namespace Playtest::Gestures {
namespace {

using namespace Platform;

constexpr int dragFrames = 15;
constexpr int restFrames = 20;

void perform(Playthrough& play, InputEvent event) {
    Input::post(std::move(event));
    play.runFrame();
}

/// The first half of a gesture may have made the game quit, which is no fault of the second.
void finish(Playthrough& play, InputEvent event) {
    if (!play.hasQuit())
        perform(play, std::move(event));
}

}  // namespace

Vector2 aimAt(std::string_view path) {
    std::vector<SceneObject*> shown = Sight::requireShownAt(path);
    for (SceneObject* object : shown) {
        if (std::optional<Vector2> point = HitTest::tapPointOf(*object))
            return *point;
    }
    const SceneObject& wanted = *shown.front();
    if (const SceneObject* taker = HitTest::at(HitTest::centreOf(wanted)).object)
        throw ScriptFailure(fmt::format("{} would take the hit in place of {}", taker->path(), wanted.path()));
    throw ScriptFailure(fmt::format("{} takes no hits", wanted.path()));
}

void tap(Playthrough& play, Vector2 point) {
    perform(play, InputEvent::pointerDown(point));
    finish(play, InputEvent::pointerUp(point));
    finish(play, InputEvent::pointerLeave());
}

void drag(Playthrough& play, Vector2 from, Vector2 to, bool comeToRest) {
    perform(play, InputEvent::pointerDown(from));
    for (int frame = 1; frame <= dragFrames + (comeToRest ? restFrames : 0); ++frame) {
        float share = std::min(static_cast<float>(frame) / dragFrames, 1.f);
        finish(play, InputEvent::pointerMove(glm::mix(from, to, share)));
    }
    finish(play, InputEvent::pointerUp(to));
    finish(play, InputEvent::pointerLeave());
}

void press(Playthrough& play, Key key) {
    perform(play, InputEvent::keyDown(key));
    finish(play, InputEvent::keyUp(key));
}

}  // namespace Playtest::Gestures
