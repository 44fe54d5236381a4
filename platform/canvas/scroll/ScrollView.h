#pragma once

#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/widgets/Scrollbar.h"
#include "zuengine/events/SmartEvent.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Platform {

/// Moves a content rectangle behind a viewport by dragging, the wheel and scrollbars. The content coasts when it is
/// let go and springs back from beyond its ends. A drag along an axis that it does not scroll goes to the view around
/// it. The viewport needs a RectMask to cut the content, and a graphic to be dragged by the gaps in it.
/// With a `fitHeight`, a layout or fitter around the view makes it as high as its content, up to that height, so that a
/// short list leaves no empty room and a long one scrolls.
class ScrollView : public Component,
                   public IDragHandler,
                   public IWheelHandler,
                   public ILayoutObserver,
                   public ILayoutElement {
public:
    static constexpr bool needsRect = true;

    enum class Movement { Unrestricted, Elastic, Clamped };
    BOOST_DESCRIBE_NESTED_ENUM(Movement, Unrestricted, Elastic, Clamped)

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    /// An ancestor of the content; the view's own rectangle unless another is set.
    RectTransform& viewport() const { return viewport_ ? *viewport_ : rectTransform(); }
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    Scrollbar* scrollbar(Axis axis) const {
        return (axis == Horizontal ? horizontalScrollbar_ : verticalScrollbar_).get();
    }
    void setScrollbar(Axis axis, Scrollbar* scrollbar);

    bool scrolls(Axis axis) const { return axis == Horizontal ? horizontal_ : vertical_; }
    void setScrolls(Axis axis, bool scrolls) { (axis == Horizontal ? horizontal_ : vertical_) = scrolls; }
    Movement movement() const { return movement_; }
    void setMovement(Movement movement) { movement_ = movement; }
    void setInertia(bool coasts) { inertia_ = coasts; }
    /// Canvas units to a notch; 0 leaves the wheel to others.
    void setWheelStep(float step) { wheelStep_ = step; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vector2 normalizedPosition() const;
    /// Holds for the content as it is at the end of the frame, so it may be set while the content is being filled.
    void setNormalizedPosition(Axis axis, float position);
    /// Scrolls along the axes that scroll until a descendant of the content starts at the viewport's top or left
    /// edge, or as near as the content's ends allow; it holds as setNormalizedPosition does.
    void showChild(const RectTransform& child);
    /// Fires with the normalised position when the content has moved, or it or the viewport has changed size.
    const ZuEngine::Event<Vector2>& onValueChanged() const { return valueChanged; }

    bool isDragging() const { return dragging; }
    /// Canvas units a second.
    Vector2 velocity() const { return velocity_; }
    void stopMovement();

    void onPotentialDrag(PointerEvent& event) override;
    bool wantsDrag(const PointerEvent& event) const override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    bool wantsWheel(const PointerEvent& event) const override;
    void onWheel(PointerEvent& event) override;
    void onLayoutSettled() override;
    LayoutSizes layoutSizes(Axis axis) const override;

protected:
    /// The move that would bring the content back within its ends, were it first moved by `shift`.
    Vector2 wayBack(Vector2 shift = {}) const;
    void moveContent(Vector2 shift);

    /// An override must call these.
    void onEnable() override;
    void onDisable() override;

private:
    /// A position that was set from code, and where that left the content.
    struct Request {
        float position;
        float contentPosition;
        std::optional<std::int64_t> settledFrame;
    };

    void onLateUpdate() override;
    void coast(float seconds);
    void glide(float seconds);
    Vector2 alongScrolledAxes(Vector2 vector) const;
    /// In the viewport's space, and grown to at least its size.
    Rect contentBounds() const;
    /// A rectangle of the content or beneath it, in the viewport's space.
    Rect inViewport(const RectTransform& rect) const;
    float moveTo(Axis axis, float position);
    void followScrollbar(Axis axis);
    void showScrollbars();
    void publish();

    Handle<RectTransform> content_, viewport_;
    Handle<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
    bool autoHideScrollbars_ = true;  // while the whole content is in sight
    bool horizontal_ = false;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;  // about the seconds that springing back takes
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;  // the share of the speed that is left after a second
    float wheelStep_ = 90;
    float fitHeight_ = 0;  // canvas units; 0 asks for nothing

    bool dragging = false;
    Vector2 dragStartPointer{}, dragStartPosition{}, lastDragPosition{};
    Vector2 velocity_{};
    Vector2 wheelWay{};  // what is still to be scrolled for the wheel
    std::array<std::optional<Request>, 2> requests;

    std::optional<std::pair<Rect, Rect>> published;  // the content and the viewport
    bool publishing = false;
    float fittedHeight = -1;  // the content's height that the layout around last heard of
    std::array<ZuEngine::Registration, 2> scrollbarMoves;
    ZuEngine::SmartEvent<Vector2> valueChanged;

    DESCRIBE_FIELDS(ScrollView, (Component), content_, viewport_, horizontalScrollbar_, verticalScrollbar_,
                    autoHideScrollbars_, horizontal_, vertical_, movement_, elasticity_, inertia_, decelerationRate_,
                    wheelStep_, fitHeight_)
};

}  // namespace Platform
