#pragma once

#include "platform/canvas/Selectable.h"
#include "zuengine/events/SmartEvent.h"

namespace Platform {

/// What sliders and scrollbars share: a handle that is dragged along its parent's rectangle, the track. Pressing the
/// track elsewhere brings the handle there.
class TrackWidget : public Selectable, public IDragHandler {
public:
    /// The way in which the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    void setHandleRect(RectTransform* handle);

    const ZuEngine::Event<float>& onValueChanged() const { return valueChanged; }

    void onPointerDown(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;

protected:
    /// The player has moved the handle to this share of its way.
    virtual void moveTo(float share) = 0;
    virtual void showValue() = 0;
    /// The share of the track that the handle covers.
    virtual float handleSpan() const { return 0; }
    virtual const RectTransform& track() const;

    /// Stretches a rectangle between two shares of its parent, counted in the widget's direction.
    void span(const Handle<RectTransform>& rect, float from, float to) const;
    const Handle<RectTransform>& handleRect() const { return handleRect_; }

    void onEnable() override;

    ZuEngine::SmartEvent<float> valueChanged;

private:
    Axis axis() const;
    bool isReversed() const;

    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> handleRect_;
    float grip = 0;  // how far from its middle the handle is held

    DESCRIBE_FIELDS(TrackWidget, (Selectable), direction_, handleRect_)
};

}  // namespace Platform
