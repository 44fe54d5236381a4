/*
 * Collects input events as they are posted and hands them to the game one frame at a time. `post`
 * keeps `afterPosted` in step with the newest event, while the queries about pointer and keys read
 * only `frame` and `afterFrame`, which `beginFrame` replaces. Their answers therefore stay the
 * same for a whole frame, whatever is posted meanwhile.
 */
#include "platform/device/Input.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Platform {

using Kind = InputEvent::Kind;

InputEvent InputEvent::pointerMove(glm::vec2 position) {
    return {.kind = Kind::PointerMove, .position = position};
}

InputEvent InputEvent::pointerDown(glm::vec2 position, PointerButton button) {
    return {.kind = Kind::PointerDown, .position = position, .button = button};
}

InputEvent InputEvent::pointerUp(glm::vec2 position, PointerButton button) {
    return {.kind = Kind::PointerUp, .position = position, .button = button};
}

InputEvent InputEvent::pointerLeave() {
    return {.kind = Kind::PointerLeave};
}

InputEvent InputEvent::wheelTurn(glm::vec2 notches) {
    return {.kind = Kind::Wheel, .wheel = notches};
}

InputEvent InputEvent::keyDown(Key key) {
    return {.kind = Kind::KeyDown, .key = key};
}

InputEvent InputEvent::keyUp(Key key) {
    return {.kind = Kind::KeyUp, .key = key};
}

InputEvent InputEvent::typed(std::string text) {
    return {.kind = Kind::Text, .text = std::move(text)};
}

namespace Input {
namespace {

/// What is down, and where the pointer is, after a run of events.
struct Held {
    glm::vec2 position{};
    std::set<PointerButton> buttons;
    std::set<Key> keys;
};

// Two pairs of events and the state that they lead to: one still filling, one on show.
struct State {
    std::vector<InputEvent> posted;
    Held afterPosted;
    std::vector<InputEvent> frame;
    Held afterFrame;
    bool wantsText = false;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

bool happened(Kind kind, PointerButton button) {
    return std::ranges::any_of(events(), [&](auto& event) { return event.kind == kind && event.button == button; });
}

// Repeats are left out, so a key held down for a second counts as one press; `events` still shows
// them.
bool happened(Kind kind, Key key) {
    return std::ranges::any_of(events(),
                               [&](auto& event) { return event.kind == kind && event.key == key && !event.repeat; });
}

}  // namespace

// Updates the held state before it queues the event, and gives an event without a position of its
// own the last known one: a wheel turn after a move to (10, 20) is queued at (10, 20).
void post(InputEvent event) {
    Held& held = state().afterPosted;
    if (event.kind == Kind::PointerMove || event.kind == Kind::PointerDown || event.kind == Kind::PointerUp)
        held.position = event.position;
    event.position = held.position;

    if (event.kind == Kind::PointerDown)
        held.buttons.insert(event.button);
    else if (event.kind == Kind::KeyDown)
        held.keys.insert(event.key);
    else if (event.kind == Kind::KeyUp)
        held.keys.erase(event.key);
    else if (event.kind == Kind::PointerUp && !held.buttons.erase(event.button))
        return;  // already released by releaseAll, or pressed outside the game

    state().posted.push_back(std::move(event));
}

void releaseAll() {
    // A copy, because each `post` below erases from the sets that are being walked.
    const Held held = state().afterPosted;
    for (PointerButton button : held.buttons)
        post(InputEvent::pointerUp(held.position, button));
    for (Key key : held.keys)
        post(InputEvent::keyUp(key));
}

void beginFrame() {
    State& input = state();
    // A dropped release can move `afterPosted` without queuing anything; the frame's state then
    // waits for the next event.
    if (!input.posted.empty())
        input.afterFrame = input.afterPosted;
    // Ends the life of the spans that `events` gave out for the last frame.
    input.frame.swap(input.posted);
    input.posted.clear();
}

std::span<const InputEvent> events() {
    return state().frame;
}

glm::vec2 pointerPosition() {
    return state().afterFrame.position;
}

bool pointerWentDown(PointerButton button) {
    return happened(Kind::PointerDown, button);
}

bool pointerWentUp(PointerButton button) {
    return happened(Kind::PointerUp, button);
}

// The state at the end of the frame's events: after a press and release within one frame this is
// false, though `pointerWentDown` and `pointerWentUp` are both true.
bool pointerHeld(PointerButton button) {
    return state().afterFrame.buttons.contains(button);
}

glm::vec2 wheel() {
    glm::vec2 total{};
    for (const InputEvent& event : events())
        total += event.wheel;
    return total;
}

bool keyWentDown(Key key) {
    return happened(Kind::KeyDown, key);
}

bool keyWentUp(Key key) {
    return happened(Kind::KeyUp, key);
}

bool keyHeld(Key key) {
    return state().afterFrame.keys.contains(key);
}

// Looks at events too, since a quick tap is no longer held by the end of the frame.
bool anyKey() {
    const Held& held = state().afterFrame;
    return !held.buttons.empty() || !held.keys.empty() || std::ranges::any_of(events(), [](auto& event) {
        return event.kind == Kind::PointerDown || event.kind == Kind::KeyDown || event.kind == Kind::Wheel;
    });
}

bool submitWentDown() {
    return keyWentDown(Key::Return);
}

bool cancelWentDown() {
    return keyWentDown(Key::Escape);
}

bool wantsText() {
    return state().wantsText;
}

void setWantsText(bool wanted) {
    state().wantsText = wanted;
}

}  // namespace Input
}  // namespace Platform
