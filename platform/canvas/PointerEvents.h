#pragma once

#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

// A component receives an event by deriving from its interface. An event goes to every enabled handler on the nearest
// object, from the topmost hit upward, that has one.

namespace Platform {

/// One press of a pointer button from start to end, or the hovering pointer. Positions are screen pixels, y up.
struct PointerEvent {
    PointerButton button = PointerButton::Left;
    Vector2 position{};
    Vector2 delta{};  // since the previous event
    Vector2 pressPosition{};
    Vector2 wheel{};     // notches; positive y is away from the player
    int clickCount = 0;  // 2 for the second of two quick presses
    bool dragging = false;

    Handle<SceneObject> hit;  // what is under the pointer now
    Handle<Camera> camera;    // through which the pressed object is seen; none for an overlay

    bool eligibleForClick = false;  // a handler may clear it
    bool useDragThreshold = true;   // a potential-drag handler clears it to be dragged from the first pixel

    /// The pointer, or another screen point, in the local space of the pressed object or of one near it.
    Vector2 localPosition(const Transform& space) const { return toLocal(position, space); }
    Vector2 toLocal(Vector2 screenPoint, const Transform& space) const;
};

/// Enter and exit go to the hit and to all its ancestors.
class IPointerEnterHandler {
public:
    virtual void onPointerEnter(PointerEvent& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void onPointerExit(PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void onPointerDown(PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Goes to the object that was pressed, wherever the button is released, or as soon as another object takes the drag.
class IPointerUpHandler {
public:
    virtual void onPointerUp(PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Follows the release, if that is on the pressed object and nothing was dragged.
class IPointerClickHandler {
public:
    virtual void onPointerClick(PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    /// The press that may become a drag.
    virtual void onPotentialDrag(PointerEvent& /*event*/) {}
    /// Asked when the drag begins. Declining offers it to the handlers further up; if they decline too, it stays here.
    virtual bool wantsDrag(const PointerEvent& /*event*/) const { return true; }

    virtual void onBeginDrag(PointerEvent& /*event*/) {}
    virtual void onDrag(PointerEvent& event) = 0;
    virtual void onEndDrag(PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Declining offers the turn to the handlers further up, as with a drag.
    virtual bool wantsWheel(const PointerEvent& /*event*/) const { return true; }
    virtual void onWheel(PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

// The remaining events go to the selected object only.

/// Pressing an object that has one of these selects it; pressing anything else clears the selection.
class ISelectHandler {
public:
    virtual void onSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void onDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

class ISubmitHandler {
public:
    virtual void onSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

class ICancelHandler {
public:
    virtual void onCancel() = 0;

protected:
    ~ICancelHandler() = default;
};

}  // namespace Platform
