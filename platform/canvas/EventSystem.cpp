/*
 * Hands each frame's queued input to the handlers of scene objects, in the order in which it came.
 * An event that carries a position moves the pointer first, which renews the hit and the hover
 * chain, so that a press, a release or the wheel acts on what lies there at that moment. A press
 * picks its targets once and keeps them in the record of its button; the moves and the release
 * that follow work from that record. Hover follows the plain hit, while presses and the wheel go
 * through reachablePointer(), which hides what the player has yet to see.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/input/Handlers.h"
#include "platform/canvas/input/HitTest.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Platform {
namespace {

using Handlers::nearest;
using Handlers::send;

// The comma expression turns the call into a value, so that the registration can run as the
// initialiser of a namespace-scope constant.
[[maybe_unused]] const bool installed =
    (FrameLoop::addSystem(FrameLoop::Phase::Input, [] { EventSystem::instance().processInput(); }), true);

// The threshold is in canvas units and the points are in pixels: at a screen scale of 2, the 10
// units become 20 pixels, and a distance of exactly 20 already counts as apart.
bool areApart(Vector2 a, Vector2 b) {
    return glm::distance(a, b) >= EventSystem::dragThreshold * Canvas::screenScale();
}

}  // namespace

// The object is never deleted, so it can still be used while other statics are destroyed at exit.
EventSystem& EventSystem::instance() {
    static auto& system = *new EventSystem;
    return system;
}

void EventSystem::setSelectedObject(SceneObject* object) {
    if (selected.get() == object)
        return;
    const Handle<SceneObject> next = object;
    // `selected` holds the new object before the old one is told. Selectable::onDeselect() depends
    // on that: it asks isSelected() for its look and must get the new answer.
    send(std::exchange(selected, next), &IDeselectHandler::onDeselect);
    if (selected == next)  // unless a handler has chosen otherwise
        send(next, &ISelectHandler::onSelect);
}

void EventSystem::processInput() {
    using enum InputEvent::Kind;
    handling = true;  // the handlers are guarded: nothing leaves the walk but by its end
    bool moved = false;
    for (const InputEvent& event : Input::events()) {
        // A button or wheel event may arrive without a move before it, so its own position is
        // applied first; otherwise it would act on the hit of an older place.
        if (event.kind == PointerMove || event.kind == PointerDown || event.kind == PointerUp || event.kind == Wheel) {
            movePointer(event.position);
            moved = true;
        }
        switch (event.kind) {
        case PointerDown: press(event.button); break;
        case PointerUp: release(event.button); break;
        case Wheel: turnWheel(event.wheel); break;
        case PointerLeave:
            // With the flag off, refreshHover() takes an empty hit, and so everything that was
            // hovered gets its exit.
            pointerIsOnScreen = false;
            refreshHover();
            break;
        case KeyDown:
            if (!event.repeat)
                pressKey(event.key);
            break;
        default: break;
        }
    }
    // Cleared before the last refresh, so the enter and exit events sent from there do not count
    // as the player's input in handlingInput().
    handling = false;
    if (!moved)
        refreshHover();  // things move beneath a resting pointer too
}

void EventSystem::movePointer(Vector2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointerIsOnScreen = true;
    refreshHover();

    // Runs after refreshHover(), because the held presses copy the new hit.
    for (Press& press : presses) {
        if (!press.held)
            continue;
        // Measured from the press's own last position. A release at the place of the last move
        // gives a delta of zero here and so sends no further drag.
        press.event.delta = position - press.event.position;
        press.event.position = position;
        press.event.hit = pointer.hit;
        if (press.event.delta != Vector2(0))
            drag(press);
    }
}

// Compares the old chain of hit and ancestors with the new one and tells only the objects in which
// they differ. Going from one button to its neighbour in the same panel sends an exit to the first
// and an enter to the second, while the panel hears nothing.
void EventSystem::refreshHover() {
    const HitTest::Hit hit = pointerIsOnScreen ? HitTest::at(pointer.position) : HitTest::Hit{};
    pointer.hit = hit.object;
    pointer.camera = hit.camera;

    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = hit.object; object; object = object->parentObject())
        chain.emplace_back(object);
    const std::vector<Handle<SceneObject>> before = std::exchange(hovered, std::move(chain));

    // The handlers get a copy, so what they write to the event does not stay in `pointer`.
    PointerEvent event = pointer;
    for (const auto& object : before)
        if (std::ranges::find(hovered, object) == hovered.end())
            send(object, &IPointerExitHandler::onPointerExit, event);
    for (const auto& object : hovered)
        if (std::ranges::find(before, object) == before.end())
            send(object, &IPointerEnterHandler::onPointerEnter, event);
}

void EventSystem::press(PointerButton button) {
    Press& press = presses[static_cast<std::size_t>(button)];
    if (press.held) {  // its release was lost
        // The lost release still sends the up event and the end of a drag, so that the targets are
        // not left pressed, but it must not count as a click.
        press.event.eligibleForClick = false;
        release(button);
    }

    const PointerEvent reached = reachablePointer();
    SceneObject* hit = reached.hit.get();
    const Handle<SceneObject> clickTarget = nearest<IPointerClickHandler>(hit);
    // Must be worked out before the record is overwritten, as it reads the previous press. Time
    // and distance count from that press, not from the first of the series: presses at 0, 0.25 and
    // 0.5 seconds count 1, 2 and 3, and one 0.4 seconds later starts again at 1.
    const bool repeats = clickTarget == press.clickTarget && Time::unscaledTime() - press.time <= multiClickTime &&
                         !areApart(pointer.position, press.event.pressPosition);
    const int clickCount = repeats ? press.event.clickCount + 1 : 1;

    // Replaces the whole record: members not named here, such as the old drag target, go back to
    // their defaults.
    press = {.event = reached, .held = true, .clickTarget = clickTarget, .time = Time::unscaledTime()};
    press.event.button = button;
    press.event.delta = {};
    press.event.pressPosition = pointer.position;
    press.event.clickCount = clickCount;
    press.event.eligibleForClick = true;
    SceneObject* pressed = nearest<IPointerDownHandler>(hit);
    // An object that handles only the release is still remembered, so that it gets its up event.
    press.downTarget = pressed ? pressed : nearest<IPointerUpHandler>(hit);
    press.dragTarget = nearest<IDragHandler>(hit);

    if (button == PointerButton::Left) {
        SceneObject* chosen = nearest<ISelectHandler>(hit);
        const auto* selectable = chosen ? chosen->getComponent<Selectable>() : nullptr;
        // Pressing a widget that is switched off clears the selection, just as pressing empty
        // space does. This comes before the down event, so a handler of that already finds the new
        // selection.
        setSelectedObject(selectable && !selectable->isInteractable() ? nullptr : chosen);
    }
    send(press.downTarget, &IPointerDownHandler::onPointerDown, press.event);
    send(press.dragTarget, &IDragHandler::onPotentialDrag, press.event);
}

void EventSystem::drag(Press& press) {
    PointerEvent& event = press.event;
    // A handler of onPotentialDrag() may have cleared `useDragThreshold`, and then the first
    // movement is enough. The flag is tested again below because beginDrag() may refuse; if it
    // agrees, the same move also sends the first onDrag().
    if (!event.dragging && (!event.useDragThreshold || areApart(event.position, event.pressPosition)))
        beginDrag(press);
    if (event.dragging)
        send(press.dragTarget, &IDragHandler::onDrag, event);
}

void EventSystem::beginDrag(Press& press) {
    PointerEvent& event = press.event;
    // With nothing to drag, a shaky tap on the overlay still counts. The world is dragged by its camera, and stays
    // beneath the pointer while that happens.
    if (!press.dragTarget && !event.camera)
        return;

    const auto wantsIt = [&event](const IDragHandler& handler) { return handler.wantsDrag(event); };
    // The search starts at the present target and goes upward. If no handler wants the drag, the
    // target stays as it was.
    if (SceneObject* taker = nearest<IDragHandler>(press.dragTarget.get(), wantsIt))
        press.dragTarget = taker;
    event.dragging = true;
    event.eligibleForClick = false;
    // When another object takes the drag, the pressed one gets its up event now. Emptying
    // `downTarget` keeps release() from sending it a second one.
    if (press.downTarget != press.dragTarget)
        send(std::exchange(press.downTarget, nullptr), &IPointerUpHandler::onPointerUp, event);
    send(press.dragTarget, &IDragHandler::onBeginDrag, event);
}

void EventSystem::release(PointerButton button) {
    Press& press = presses[static_cast<std::size_t>(button)];
    // Clearing the flag first makes a release without a press do nothing, and a second one too.
    if (!std::exchange(press.held, false))
        return;
    PointerEvent& event = press.event;
    // Settled before onPointerUp(), whose handlers may change the scene. The click handlers are
    // compared, not the hits, so pressing a button's label and releasing on its icon is still a
    // click.
    const bool endsWhereItBegan = nearest<IPointerClickHandler>(pointer.hit.get()) == press.clickTarget.get();

    send(press.downTarget, &IPointerUpHandler::onPointerUp, event);
    if (event.eligibleForClick && endsWhereItBegan)
        send(press.clickTarget, &IPointerClickHandler::onPointerClick, event);
    if (event.dragging)
        send(press.dragTarget, &IDragHandler::onEndDrag, event);
}

void EventSystem::turnWheel(Vector2 notches) {
    PointerEvent event = reachablePointer();
    event.wheel = notches;
    const auto wantsIt = [&event](const IWheelHandler& handler) { return handler.wantsWheel(event); };
    SceneObject* taker = nearest<IWheelHandler>(event.hit.get(), wantsIt);
    // If all handlers decline, the turn goes to the nearest one after all.
    send(taker ? taker : nearest<IWheelHandler>(event.hit.get()), &IWheelHandler::onWheel, event);
}

void EventSystem::pressKey(Key key) {
    // The back key is the game's whatever has the keyboard, as it was before there were input fields.
    if (key == Key::Escape && backKeyHandler)
        guarded([handler = backKeyHandler] { handler(); });
    if (Input::wantsText())
        return;  // the keys belong to the input field, which reports how its edit ended
    // Read after the back key handler, which may have changed the selection. Escape reaches both
    // that handler and the selected object.
    const Handle<SceneObject> target = selected;
    if (key == Key::Return)
        send(target, &ISubmitHandler::onSubmit);
    else if (key == Key::Escape)
        send(target, &ICancelHandler::onCancel);
}

PointerEvent EventSystem::reachablePointer() const {
    PointerEvent event = pointer;
    if (event.hit && !CanvasGroup::isSeen(event.hit.get()))
        event.hit = nullptr;  // it still shields what lies beneath
    if (shield_ && shield_()) {
        // Without a hit there is no drag target, and without a camera beginDrag() refuses, so such
        // a press cannot drag the world either. An unseen hit above loses only the object and
        // keeps its camera.
        event.hit = nullptr;
        event.camera = nullptr;
    }
    return event;
}

}  // namespace Platform
