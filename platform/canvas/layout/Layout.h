#pragma once

#include "platform/scene/RectTransform.h"

#include <cstdint>

namespace Platform {

/// The room that something asks for along one axis. A negative number leaves that figure to others.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its weight when spare room is shared out
};

/// A component that tells layout groups and fitters how large its object wants to be.
class ILayoutElement {
public:
    /// The chance to work out and keep the sizes. It runs after that of the children.
    virtual void calculateLayoutInput(Axis /*axis*/) {}
    /// Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
    virtual LayoutSizes layoutSizes(Axis axis) const = 0;
    /// Among the elements of one object the highest priority decides, and among equals the largest size.
    virtual int layoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own rectangle or places those of its children.
class ILayoutController {
public:
    virtual void setLayout(Axis axis) = 0;
    /// On one object, the controllers of its own rectangle run before those of its children.
    virtual bool placesChildren() const { return false; }

protected:
    ~ILayoutController() = default;
};

/// A component that needs the frame's final rectangles.
class ILayoutObserver {
public:
    virtual void onLayoutSettled() = 0;

protected:
    ~ILayoutObserver() = default;
};

/// Rebuilds, once a frame, the layouts that were marked dirty. A layout is a rectangle with the unbroken tree of
/// layout groups beneath it. It is measured from the leaves up and placed from the top down, widths before heights.
namespace Layout {

/// Queues the layout that the component's object is part of. Nothing happens if it is inactive or part of none.
void markDirty(const Component& part);

/// Rebuilds at once, from this rectangle down.
void rebuild(RectTransform& rect);
/// Rebuilds at once whatever is queued.
void flush();

/// What the object's enabled elements ask for together; no figure is negative.
LayoutSizes sizesOf(const RectTransform& rect, Axis axis);

/// Observers are told after each frame's rebuilds. What they mark dirty is still rebuilt in that frame.
void addObserver(ILayoutObserver& observer);
void removeObserver(ILayoutObserver& observer);

/// How many layouts have been rebuilt since the program started.
std::uint64_t rebuildCount();

}  // namespace Layout
}  // namespace Platform
