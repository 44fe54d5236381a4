#pragma once

#include "platform/scene/Transform.h"

#include <array>

namespace Platform {

/// Doubles as the index into a Vector2.
enum Axis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(Axis, Horizontal, Vertical)

/// A transform with a rectangle that hangs on its parent's. The anchors are fractions of the parent's rectangle; the
/// size is the span between them plus `sizeDelta`; `anchoredPosition` is the pivot's offset from the anchors.
class RectTransform final : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor) { setAnchors(anchor, anchorMax_); }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor) { setAnchors(anchorMin_, anchor); }
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 delta);

    /// The lower left corner's offset from the lower left anchor.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void setOffsetMin(Vector2 offset) { setOffsets(offset, offsetMax()); }
    /// The upper right corner's offset from the upper right anchor.
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.f - pivot_); }
    void setOffsetMax(Vector2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vector2 min, Vector2 max);

    /// Gives the rectangle this size whatever its anchors are.
    void setSize(Axis axis, float size);
    /// Anchors one axis to an edge of the parent, `inset` away from it.
    void setInsetAndSize(Edge edge, float inset, float size);
    void stretchToParent();

    /// In local space, where the pivot is the origin.
    const Rect& rect() const { return rect_; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    Rect worldBounds() const { return rect_.transformed(localToWorld()); }

    void setLocalPosition(Vector3 position) override;
    RectTransform* asRect() override { return this; }
    using Transform::asRect;

private:
    void followParent() override;
    Rect parentRect() const;
    /// The point of the parent from which anchoredPosition counts.
    Vector2 anchorPoint() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0};
    Vector2 sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace Platform
