#include "tools/playtest/script/Gestures.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/input/HitTest.h"
#include "tools/playtest/script/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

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

/// At what the player sees now: the screen as it was before the input that is held, if any is.
Vector2 aimNow(std::string_view path) {
    std::vector<SceneObject*> shown = Sight::requireShownAt(path);
    std::erase_if(shown, [](const SceneObject* object) { return !CanvasGroup::isSeen(object); });
    if (shown.empty())
        throw ScriptFailure(fmt::format("\"{}\" has yet to be seen, and takes no tap until then", path));
    for (SceneObject* object : shown) {
        if (std::optional<Vector2> point = HitTest::tapPointOf(*object))
            return *point;
    }
    const SceneObject& wanted = *shown.front();
    if (const SceneObject* taker = HitTest::at(HitTest::centreOf(wanted)).object)
        throw ScriptFailure(fmt::format("{} would take the hit in place of {}", taker->path(), wanted.path()));
    throw ScriptFailure(fmt::format("{} takes no hits", wanted.path()));
}

/// A window that came up by itself takes taps once it has come in whole, and a player who means to tap it waits so
/// long.
void awaitComingIn(Playthrough& play, std::string_view path) {
    constexpr int longestFrames = 60;
    const auto comingIn = [&] {
        const std::vector<SceneObject*> shown = Sight::shownAt(path);
        return !shown.empty() && std::ranges::all_of(shown, [](const SceneObject* object) {
            return !CanvasGroup::isSeen(object) && CanvasGroup::isWithheld(object);
        });
    };
    for (int frame = 0; frame < longestFrames && comingIn(); ++frame)
        play.runFrame();
}

}  // namespace

Vector2 aimAt(Playthrough& play, std::string_view path) {
    if (!play.holdsInput()) {
        awaitComingIn(play, path);
        return aimNow(path);
    }
    // What only the lines before bring up, or make ready, is aimed at once their input has been given.
    try {
        const Vector2 point = aimNow(path);
        const SceneObject* target = HitTest::tapTargetAt(point);
        const auto* selectable = target ? target->getComponent<Selectable>() : nullptr;
        if (!selectable || selectable->isInteractable())
            return point;
    } catch (const ScriptFailure&) {
    }
    play.settle();
    awaitComingIn(play, path);
    return aimNow(path);
}

void tap(Playthrough& play, Vector2 point) {
    play.settle();
    perform(play, InputEvent::pointerDown(point));
    finish(play, InputEvent::pointerUp(point));
    finish(play, InputEvent::pointerLeave());
}

void heldTap(Playthrough& play, Vector2 point) {
    play.give({{InputEvent::pointerDown(point)}, {InputEvent::pointerUp(point)}, {InputEvent::pointerLeave()}});
}

void hold(Playthrough& play, Vector2 point, ZuEngine::TimeSpan duration) {
    play.settle();
    perform(play, InputEvent::pointerDown(point));
    if (!play.hasQuit())
        play.runFor(duration);
    finish(play, InputEvent::pointerUp(point));
    finish(play, InputEvent::pointerLeave());
}

void drag(Playthrough& play, Vector2 from, Vector2 to, bool comeToRest) {
    play.settle();
    perform(play, InputEvent::pointerDown(from));
    for (int frame = 1; frame <= dragFrames + (comeToRest ? restFrames : 0); ++frame) {
        float share = std::min(static_cast<float>(frame) / dragFrames, 1.f);
        finish(play, InputEvent::pointerMove(glm::mix(from, to, share)));
    }
    finish(play, InputEvent::pointerUp(to));
    finish(play, InputEvent::pointerLeave());
}

void press(Playthrough& play, Key key) {
    play.settle();
    perform(play, InputEvent::keyDown(key));
    finish(play, InputEvent::keyUp(key));
}

void heldPress(Playthrough& play, Key key) {
    play.give({{InputEvent::keyDown(key)}, {InputEvent::keyUp(key)}});
}

bool joinsFrame(std::string_view line) {
    // A gesture aimed at a path is known by its start; the back key is the whole line, since "back until" and
    // "back answers" are commands of their own.
    constexpr std::array joining{"tap ", "dismiss ", "back"};
    return std::ranges::any_of(joining, [&](std::string_view gesture) {
        return gesture.ends_with(' ') ? line.starts_with(gesture) : line == gesture;
    });
}

}  // namespace Playtest::Gestures
