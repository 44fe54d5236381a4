#pragma once

#include "platform/canvas/PointerEvents.h"

#include <array>
#include <functional>
#include <vector>

namespace Platform {

/// Turns each frame's input into pointer, selection, submit and cancel events, and knows the selected object.
class EventSystem {
public:
    /// How far, in canvas units, a pressed pointer moves before that is a drag.
    static constexpr float dragThreshold = 10;
    /// The longest gap, in seconds, between presses that are counted together.
    static constexpr double multiClickTime = 0.3;

    static EventSystem& instance();

    SceneObject* selectedObject() const { return selected.get(); }
    /// Null clears the selection. The old object hears of it before the new one.
    void setSelectedObject(SceneObject* object);

    /// Runs at each press of Escape, in its place among the frame's other input, so that it meets what the presses
    /// before it have opened. Null for none.
    void setBackKeyHandler(std::function<void()> handler) { backKeyHandler = std::move(handler); }
    /// While it answers true, presses and the wheel reach nothing, as if a screen lay over everything: something that
    /// the player has yet to see is about to cover it. Null for never.
    void setShield(std::function<bool()> shield) { shield_ = std::move(shield); }

    /// Called by the frame loop.
    void processInput();
    /// The player's input is being handed out: what opens now, opens at the player's word.
    bool handlingInput() const { return handling; }

private:
    struct Press {
        PointerEvent event;
        bool held = false;
        Handle<SceneObject> downTarget, clickTarget, dragTarget;
        double time = 0;
    };

    EventSystem() = default;

    void movePointer(Vector2 position);
    void refreshHover();
    void press(PointerButton button);
    void drag(Press& press);
    void beginDrag(Press& press);
    void release(PointerButton button);
    void turnWheel(Vector2 notches);
    void pressKey(Key key);
    /// What a press or the wheel at the pointer reaches: nothing where the player has yet to see what lies there.
    PointerEvent reachablePointer() const;

    Handle<SceneObject> selected;
    PointerEvent pointer;
    bool pointerIsOnScreen = false;
    std::vector<Handle<SceneObject>> hovered;  // the hit, then its ancestors
    std::array<Press, 3> presses;              // by PointerButton
    std::function<void()> backKeyHandler;
    std::function<bool()> shield_;
    bool handling = false;
};

}  // namespace Platform
