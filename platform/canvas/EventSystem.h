#pragma once

#include "platform/canvas/PointerEvents.h"

#include <array>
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

    /// Called by the frame loop.
    void processInput();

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

    Handle<SceneObject> selected;
    PointerEvent pointer;
    bool pointerIsOnScreen = false;
    std::vector<Handle<SceneObject>> hovered;  // the hit, then its ancestors
    std::array<Press, 3> presses;              // by PointerButton
};

}  // namespace Platform
