/*
 * Brings a scroll view to rest on whole pages. Drags, the wheel and goToPage merely choose a slot,
 * and onUpdate eases the content toward it. Once layout has settled, a changed page count or
 * viewport size leads to updateLayout, which sizes the content and jumps to the slot. In a loop
 * the slot may run past either end, and placePages moves the pages to wherever the content is.
 * Clearing laidOutFor forces a new layout and holds the easing until it is done.
 */
#include "platform/canvas/scroll/ScrollSnap.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {
namespace {

/// The copy of a page that is nearest to a position, when pages repeat every `count`.
int nearestCopy(int page, float position, int count) {
    // With 4 pages and position 3.8, page 0 is nearest as 0 + 4 * 1 = 4; at position 0.2, page 3
    // is nearest as -1.
    return page +
           count * static_cast<int>(std::lround((position - static_cast<float>(page)) / static_cast<float>(count)));
}

RectTransform::Edge leadingEdge(Axis axis) {
    return axis == Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top;
}

/// The way in which the content moves to show later pages.
float forward(Axis axis) {
    // Later pages lie to the right or below, so the content goes left, toward negative x, or up,
    // toward positive y.
    return axis == Horizontal ? -1 : 1;
}

}  // namespace

REGISTER_COMPONENT(HorizontalScrollSnap);
REGISTER_COMPONENT(VerticalScrollSnap);
REGISTER_COMPONENT(InfiniteScroll);
REGISTER_METHODS(ScrollSnap, goToPage, nextPage, previousPage);

int ScrollSnap::pageCount() const {
    return content().childCount();
}

int ScrollSnap::currentPage() const {
    const int count = pageCount();
    if (count == 0)
        return 0;
    // The remainder of a negative number is negative, hence the added count: slot -1 of 5 gives
    // (-1 + 5) % 5 = 4.
    return loops() ? (slot % count + count) % count : std::clamp(slot, 0, count - 1);
}

void ScrollSnap::goToPage(int page) {
    const int count = pageCount();
    // In a loop the shorter way round is taken: from slot 4 of 5 pages, page 0 becomes slot 5, one
    // step on.
    goToSlot(loops() ? nearestCopy(std::clamp(page, 0, count - 1), static_cast<float>(slot), count) : page);
}

void ScrollSnap::addChild(SceneObject& page, int position) {
    page.transform().setParent(&content(), false);
    page.transform().setSiblingIndex(position);
    laidOutFor.reset();
}

SceneObject& ScrollSnap::removeChild(int position) {
    Transform& page = content().child(position);
    page.setParent(nullptr, false);
    // Needed even though the count is compared too, because a removal followed by an addition
    // leaves the count as it was. The page is detached, not destroyed.
    laidOutFor.reset();
    return page.sceneObject();
}

void ScrollSnap::updateLayout() {
    const int count = pageCount();
    const Vector2 size = view().viewport().rect().size();
    if (std::exchange(slotIsInRing, false))  // its turns around the old ring mean nothing in the new one
        slot = announcedPage;
    laidOutFor = {count, size};
    view().setMovement(loops() ? ScrollView::Movement::Unrestricted : ScrollView::Movement::Elastic);

    content().setPivot({0, 1});
    for (const Axis each : {Horizontal, Vertical}) {
        // There is one gap fewer than there are pages: three of 300 with spacing 20 take 3 * 320 -
        // 20 = 940.
        const float length = static_cast<float>(std::max(count, 1)) * pageStep() - pageSpacing_;
        content().setInsetAndSize(leadingEdge(each), 0, each == axis ? length : size[each]);
    }
    if (count > 0) {
        slot = std::clamp(slot, 0, count - 1);
        // The position must be set before placePages, which in a loop arranges the pages around
        // it.
        setPosition(static_cast<float>(slot));
        placePages();
        goToSlot(slot);
    }
}

void ScrollSnap::onEndDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left)
        return;
    const float speed = view().velocity()[axis] * forward(axis);
    float resting = std::round(position());
    // At position 1.2 a slow release returns to page 1, while a fast swipe forward goes on to 2
    // and a fast one back to 1.
    if (std::abs(speed) >= swipeSpeed_)
        resting = speed > 0 ? std::ceil(position()) : std::floor(position());
    view().stopMovement();
    goToSlot(static_cast<int>(resting));
}

void ScrollSnap::onWheel(PointerEvent& event) {
    // Small turns add up until they make a whole one: two of 0.5 turn one page. Whatever exceeds
    // it is dropped, so a single event turns at most one page.
    wheelTurn += event.wheel.x - event.wheel.y;
    if (std::abs(wheelTurn) >= 1)
        turn(std::exchange(wheelTurn, 0) > 0 ? 1 : -1);
}

void ScrollSnap::onLayoutSettled() {
    if (laidOutFor != std::pair(pageCount(), view().viewport().rect().size()))
        updateLayout();
    else if (loops())
        placePages();
}

void ScrollSnap::onCreate() {
    // A page chosen before creation is kept. Setting announcedPage as well means that the starting
    // page is not reported as a change.
    if (slot == 0)
        slot = announcedPage = startingPage_;
    ScrollView& scrollView = view();
    scrollView.setScrolls(Horizontal, axis == Horizontal);
    scrollView.setScrolls(Vertical, axis == Vertical);
    // Inertia and wheel scrolling would compete with onUpdate for the content's position.
    scrollView.setInertia(false);
    scrollView.setWheelStep(0);
}

void ScrollSnap::onEnable() {
    laidOutFor.reset();
    Layout::addObserver(*this);
}

void ScrollSnap::onDisable() {
    Layout::removeObserver(*this);
}

void ScrollSnap::onUpdate() {
    if (!laidOutFor || view().isDragging() || pageCount() == 0)
        return;
    const auto target = static_cast<float>(slot);
    // The way left shrinks exponentially, so two short frames bring the content as far as one long
    // frame: speed 10 over 0.1 seconds leaves about 37%. Under a quarter of a unit it lands
    // exactly on the target.
    const float way = (target - position()) * std::exp(-transitionSpeed_ * Time::unscaledDeltaTime());
    setPosition(std::abs(way * pageStep()) < 0.25f ? target : target - way);
}

ScrollView& ScrollSnap::view() const {
    auto* scrollView = getComponent<ScrollView>();
    if (!scrollView)
        throw ZuEngine::NullReferenceException(sceneObject().path() + " has no scroll view to snap.");
    return *scrollView;
}

RectTransform& ScrollSnap::content() const {
    return *Handle<RectTransform>(view().content());
}

bool ScrollSnap::loops() const {
    return wantsLoop && pageCount() > 1;
}

float ScrollSnap::pageStep() const {
    // At least 1, because position divides by it and a viewport may still have no size.
    return std::max(view().viewport().rect().size()[axis] + pageSpacing_, 1.f);
}

float ScrollSnap::position() const {
    return content().anchoredPosition()[axis] * forward(axis) / pageStep();
}

void ScrollSnap::setPosition(float pages) {
    Vector2 place{};
    place[axis] = pages * pageStep() * forward(axis);
    content().setAnchoredPosition(place);
}

void ScrollSnap::goToSlot(int wanted) {
    const int count = pageCount();
    // Without pages the wish is kept as it is, and updateLayout clamps it once there are some.
    slot = count == 0 || loops() ? wanted : std::clamp(wanted, 0, count - 1);
    slotIsInRing = loops();
    // Going once around a loop, from slot 2 to 7 of 5 pages, ends on the same page and fires
    // nothing.
    if (count > 0 && std::exchange(announcedPage, currentPage()) != currentPage())
        pageChanged.fire(announcedPage);
}

void ScrollSnap::placePages() {
    const int count = pageCount();
    const Vector2 size = view().viewport().rect().size();
    for (int page = 0; page < count; ++page) {
        // At position 4.2 of 5 pages, page 0 is placed at 5, directly after page 4, so the loop
        // shows no gap there.
        const auto place = static_cast<float>(loops() ? nearestCopy(page, position(), count) : page);
        RectTransform& rect = content().child(page).rectTransform();
        for (const Axis each : {Horizontal, Vertical})
            rect.setInsetAndSize(leadingEdge(each), each == axis ? place * pageStep() : 0, size[each]);
    }
}

void InfiniteScroll::refreshItems() {
    if (auto* snap = getComponent<ScrollSnap>())
        snap->updateLayout();
}

void InfiniteScroll::setLooping(bool looping) {
    if (auto* snap = getComponent<ScrollSnap>()) {
        snap->wantsLoop = looping;
        // The next settled layout then runs updateLayout, which switches the view's movement and
        // places the pages for the new mode.
        snap->laidOutFor.reset();
    }
}

}  // namespace Platform
