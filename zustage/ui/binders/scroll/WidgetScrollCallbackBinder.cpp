/*
 * Tells an element how many items fit the viewport and asks for more as scrolling nears the end.
 * onUpdate watches the viewport's size and, when it changes, sends the count and returns the view
 * to its beginning. onScrolled handles the scroll events registered in onCreate.
 */
#include "zustage/ui/binders/scroll/WidgetScrollCallbackBinder.h"

#include "platform/assets/ComponentRegistry.h"

using namespace Platform;

namespace ZuStage {

namespace {

constexpr float verticalEndZone = 0.05f;  // of the way
constexpr int maxCellsPerLine = 1000;     // cells without a size would fit without end

}  // namespace

REGISTER_COMPONENT(WidgetScrollCallbackBinder);

void WidgetScrollCallbackBinder::onCreate() {
    if (!myScrollRect)
        myScrollRect = getComponentInParent<ScrollView>();
    if (!myGridLayout)
        myGridLayout = getComponentInParent<GridLayoutGroup>();
    // onScrolled uses both handles unchecked, so it is registered only if both were found.
    if (require(myScrollRect, "Scroll View") && require(myGridLayout, "Grid Layout"))
        scrolls = myScrollRect->onValueChanged().register_([this](Vector2 position) { onScrolled(position); });
}

void WidgetScrollCallbackBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::scrollGetItemCountCallback, [this](const OnElementCallback& callback) {
        if (std::exchange(itemCountCallback, callback) != callback)
            viewportRect = {};  // another element shows nothing until it has heard the size
    });
}

void WidgetScrollCallbackBinder::onUpdate() {
    if (!itemCountCallback || !myScrollRect || !myGridLayout || myScrollRect->viewport().rect() == viewportRect)
        return;
    ScrollView& view = *myScrollRect;
    // Remembered before the dispatch, so one change of the viewport is told once.
    viewportRect = view.viewport().rect();
    itemCountCallback.dispatch(Handle<Component>(this), itemsPerPage());
    for (const Axis axis : {Horizontal, Vertical})
        if (view.scrolls(axis))
            view.setNormalizedPosition(axis, beginsAtOne(axis) ? 1 : 0);
}

void WidgetScrollCallbackBinder::onScrolled(Vector2 position) {
    const ScrollView& view = *myScrollRect;
    const float last = std::exchange(lastScrollPos, position).x;
    if (view.scrolls(Horizontal)) {
        // The share of the content in sight: 400 of 1600 gives 0.25, so the last page begins at
        // 0.75, or at 0.25 when the view begins at one.
        const float page = std::min(view.viewport().rect().width / view.content()->rect().width, 1.f);
        // Needs the previous position too, so it holds only for the event that crosses the border,
        // not for further scrolling within the last page.
        const bool entersLastPage =
            beginsAtOne(Horizontal) ? position.x <= page && page < last : last <= 1 - page && 1 - page < position.x;
        if (entersLastPage)
            dispatch(BinderProperty::scrollExpandCallback, itemsPerPage());
    }
    // Unlike the horizontal case, this holds for each scroll event inside the end zone.
    if (view.scrolls(Vertical) && (beginsAtOne(Vertical) ? position.y : 1 - position.y) < verticalEndZone)
        dispatch(BinderProperty::scrollExpandCallback, itemsPerPage());
}

int WidgetScrollCallbackBinder::itemsPerPage() const {
    const Vector2 size = myScrollRect->viewport().rect().size();
    const auto cells = [&](Axis axis) {
        return std::min(myGridLayout->cellsThatFit(axis, size[axis]), maxCellsPerLine);
    };
    return cells(Horizontal) * cells(Vertical);
}

bool WidgetScrollCallbackBinder::beginsAtOne(Axis axis) const {
    using enum Scrollbar::Direction;
    const Scrollbar* bar = myScrollRect->scrollbar(axis);
    // Without a scrollbar, horizontal views begin at 0 and vertical ones at 1.
    return bar ? bar->direction() == (axis == Horizontal ? RightToLeft : BottomToTop) : axis == Vertical;
}

}  // namespace ZuStage
