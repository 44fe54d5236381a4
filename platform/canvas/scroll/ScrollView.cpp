/*
 * Moves the content by changing its anchored position and finds its ends by comparing rectangles
 * in the viewport's space. The drag and wheel handlers move the content at once or note a distance
 * to cover, and onLateUpdate measures the drag's speed or works off what is left of it. A position
 * set from code stays as a request that onLayoutSettled applies again; while one is pending,
 * nothing glides or coasts. Scrollbars and listeners hear of changes through publish.
 */
#include "platform/canvas/scroll/ScrollView.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::array axes{Horizontal, Vertical};
constexpr float negligibleDistance = 0.01f;
constexpr float negligibleSpeed = 1;
constexpr float give = 0.55f;         // the share of a slight pull beyond the end that the content follows
constexpr float speedSmoothing = 20;  // per second: how quickly the measured speed follows the pointer
constexpr float wheelSmoothing = 18;  // per second

Axis mainAxisOf(Vector2 vector) {
    return std::abs(vector.x) > std::abs(vector.y) ? Horizontal : Vertical;
}

/// How far the content follows a pull beyond its end: ever less, and never as far as the viewport is long.
float stretchFor(float pull, float viewLength) {
    // A pull of 100 in a viewport of 200 gives 55 / 1.275, about 43; however long the pull, the
    // result stays below 200.
    return viewLength > 0 ? pull * give / (1 + std::abs(pull) * give / viewLength) : 0;
}

/// The pull that stretches the content this far.
float pullFor(float stretch, float viewLength) {
    // Undoes stretchFor: 43 in a viewport of 200 gives back about 100. The floor of 0.01 keeps the
    // divisor positive when the stretch reaches or passes the viewport's length.
    return viewLength > 0 ? stretch / (give * std::max(1 - std::abs(stretch) / viewLength, 0.01f)) : 0;
}

/// One step of a critically damped spring that is `way` from its rest. Answers the distance covered.
float spring(float way, float& velocity, float duration, float seconds) {
    const float stiffness = 2 / std::max(duration, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    // Must use the old velocity, before the next line overwrites it. From rest, with way 100,
    // duration 0.1 and 0.05 seconds, drift is -100 and the step covers about 26.
    const float drift = (velocity - stiffness * way) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return way + (drift - way) * decay;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::setScrollbar(Axis axis, Scrollbar* scrollbar) {
    (axis == Horizontal ? horizontalScrollbar_ : verticalScrollbar_) = scrollbar;
    published.reset();
    if (isActiveAndEnabled())
        followScrollbar(axis);
}

Vector2 ScrollView::normalizedPosition() const {
    if (!content_)
        return {};
    const Rect bounds = contentBounds(), view = viewport().rect();
    const Vector2 hidden = bounds.size() - view.size(), passed = view.min() - bounds.min();
    Vector2 position;
    for (const Axis axis : axes)
        position[axis] = hidden[axis] > negligibleDistance ? passed[axis] / hidden[axis]
                                                           : (passed[axis] > negligibleDistance ? 1.f : 0.f);
    return position;
}

void ScrollView::setNormalizedPosition(Axis axis, float position) {
    if (!content_ || !std::isfinite(position))
        return;
    Layout::flush();
    // The request remembers where the content came to lie, which is how onLayoutSettled tells
    // whether something else has moved it since.
    requests[axis] = Request{position, moveTo(axis, position)};
    publish();
}

void ScrollView::showChild(const RectTransform& child) {
    if (!content_)
        return;
    Layout::flush();
    const Rect bounds = contentBounds(), view = viewport().rect(), shown = inViewport(child);
    // The shift that would bring the child's start to the view's, as a share of the content that is hidden.
    const Vector2 shift{view.min().x - shown.min().x, view.max().y - shown.max().y};
    const Vector2 hidden = bounds.size() - view.size(), passed = view.min() - bounds.min() - shift;
    for (const Axis axis : axes)
        if (scrolls(axis) && hidden[axis] > negligibleDistance)
            setNormalizedPosition(axis, std::clamp(passed[axis] / hidden[axis], 0.f, 1.f));
}

void ScrollView::stopMovement() {
    velocity_ = wheelWay = {};
}

void ScrollView::onPotentialDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        stopMovement();
}

bool ScrollView::wantsDrag(const PointerEvent& event) const {
    return scrolls(mainAxisOf(event.position - event.pressPosition));
}

void ScrollView::onBeginDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !content_ || !isActiveAndEnabled())
        return;
    dragging = true;
    stopMovement();
    requests = {};
    // The pointer is taken as it was before this event's own movement, so that movement counts in
    // the drag.
    dragStartPointer = event.toLocal(event.position - event.delta, viewport());
    // The start is kept as if there were no stretch: content 43 beyond its end in a viewport of
    // 200 has a way of -43, the start moves by -43 + 100, and onDrag turns the pull of 100 back
    // into 43.
    dragStartPosition = lastDragPosition = content_->anchoredPosition();
    // Content that is caught while it springs back stays where it is.
    if (const Vector2 way = wayBack(); movement_ == Movement::Elastic)
        for (const Axis axis : axes)
            dragStartPosition[axis] += way[axis] - pullFor(way[axis], viewport().rect().size()[axis]);
}

void ScrollView::onDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !dragging || !content_)
        return;
    const Vector2 wanted = dragStartPosition + event.localPosition(viewport()) - dragStartPointer;
    Vector2 shift = wanted - content_->anchoredPosition();
    // The shift is first cut back to the end, where Clamped stops; Elastic then gives part of the
    // excess back. For Unrestricted the way is zero.
    const Vector2 way = wayBack(shift);
    shift += way;
    if (movement_ == Movement::Elastic)
        for (const Axis axis : axes)
            shift[axis] -= stretchFor(way[axis], viewport().rect().size()[axis]);
    moveContent(alongScrolledAxes(shift));
}

void ScrollView::onEndDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left)
        dragging = false;
}

bool ScrollView::wantsWheel(const PointerEvent& event) const {
    return wheelStep_ != 0 && scrolls(mainAxisOf(event.wheel));
}

void ScrollView::onWheel(PointerEvent& event) {
    if (dragging)
        return;
    Vector2 notches = -event.wheel;
    if (!vertical_ && mainAxisOf(notches) == Vertical)  // most mice have only the one wheel
        notches = {-notches.y, 0};
    velocity_ = {};
    wheelWay += alongScrolledAxes(notches * wheelStep_);
}

void ScrollView::onLayoutSettled() {
    if (!content_)
        return;
    // The content is a layout of its own: when it has grown or shrunk, the one around the view asks again.
    if (fitHeight_ > 0 && content_->rect().size().y != fittedHeight) {
        fittedHeight = content_->rect().size().y;
        Layout::markDirty(*this);
    }
    for (const Axis axis : axes) {
        std::optional<Request>& request = requests[axis];
        if (!request)
            continue;
        const bool movedSince = content_->anchoredPosition()[axis] != request->contentPosition;
        // An unset settledFrame counts as this frame, so the request is applied at each settling
        // within the first frame that has one, and dropped in a later frame. It also goes once the
        // content has left the place it was put.
        if (movedSince || request->settledFrame.value_or(Time::frameCount()) != Time::frameCount())
            request.reset();
        else
            request = Request{request->position, moveTo(axis, request->position), Time::frameCount()};
    }
    if (movement_ == Movement::Clamped)
        moveContent(wayBack());
    publish();
}

Vector2 ScrollView::wayBack(Vector2 shift) const {
    if (movement_ == Movement::Unrestricted || !content_)
        return {};
    const Rect bounds = contentBounds(), view = viewport().rect();
    // At most one of the two terms counts on an axis, as contentBounds is never shorter than the
    // viewport. With a viewport from 0 to 200 and content from 30 to 530, the way is -30.
    const Vector2 way =
        glm::min(view.min() - bounds.min() - shift, 0.f) + glm::max(view.max() - bounds.max() - shift, 0.f);
    // Distances below 0.01 become exactly zero, which coast relies on when it compares with 0.
    return alongScrolledAxes(way * glm::step(Vector2(negligibleDistance), glm::abs(way)));
}

void ScrollView::moveContent(Vector2 shift) {
    if (shift != Vector2(0))
        content_->setAnchoredPosition(content_->anchoredPosition() + shift);
}

LayoutSizes ScrollView::layoutSizes(Axis axis) const {
    if (axis != Vertical || fitHeight_ <= 0 || !content_)
        return {};
    // What the view has around its viewport: 300 against 260 gives 40, so content of 150 asks for
    // 190, cut to fitHeight_ if that is less.
    const float chrome = rectTransform().rect().size().y - viewport().rect().size().y;
    return {-1, std::min(content_->rect().size().y + chrome, fitHeight_), -1};
}

void ScrollView::onEnable() {
    Layout::addObserver(*this);
    fittedHeight = -1;
    for (const Axis axis : axes)
        followScrollbar(axis);
}

void ScrollView::onDisable() {
    Layout::removeObserver(*this);
    scrollbarMoves = {};
    dragging = false;
    stopMovement();
}

void ScrollView::onLateUpdate() {
    // Unscaled time keeps the view moving while the game's time is slowed or stopped. A step of
    // zero must not reach the division below.
    const float seconds = Time::unscaledDeltaTime();
    if (!content_ || seconds <= 0)
        return;
    if (dragging) {
        const Vector2 position = content_->anchoredPosition();
        const Vector2 speed = (position - std::exchange(lastDragPosition, position)) / seconds;
        // At 60 frames a second the old speed keeps a weight of 0.72, so the speed at release
        // reflects several frames.
        velocity_ = glm::mix(speed, velocity_, std::exp(-speedSmoothing * seconds));
        // The end of a drag never arrives if the object that forwarded it has gone.
        dragging = Input::pointerHeld();
    } else if (!requests[Horizontal] && !requests[Vertical]) {
        glide(seconds);
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const Vector2 way = wayBack();
    Vector2 shift{};
    for (const Axis axis : axes) {
        float& speed = velocity_[axis];
        if (way[axis] != 0 && movement_ == Movement::Elastic) {
            shift[axis] = spring(way[axis], speed, elasticity_, seconds);
            const float remaining = (way[axis] - shift[axis]) * glm::sign(way[axis]);
            if (remaining < 10 * negligibleDistance) {
                shift[axis] = way[axis];
                speed = 0;
            }
        } else {
            // Raising the rate to the elapsed seconds makes the slowdown independent of the frame
            // rate: at 0.135, a speed of 1000 is 135 after a second.
            speed = inertia_ && std::abs(speed) >= negligibleSpeed ? speed * std::pow(decelerationRate_, seconds) : 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movement_ == Movement::Clamped) {
        const Vector2 blocked = wayBack(shift);
        shift += blocked;
        velocity_ *= Vector2(glm::equal(blocked, Vector2(0)));
    }
    moveContent(alongScrolledAxes(shift));
}

void ScrollView::glide(float seconds) {
    if (wheelWay == Vector2(0))
        return;
    // Shortens the remaining way to end where the content does, so the wheel does not stretch
    // Elastic content either.
    wheelWay += wayBack(wheelWay);
    const bool arrives = glm::length(wheelWay) < 0.5f;
    const Vector2 shift = arrives ? wheelWay : wheelWay * (1 - std::exp(-wheelSmoothing * seconds));
    wheelWay -= shift;
    moveContent(shift);
}

Vector2 ScrollView::alongScrolledAxes(Vector2 vector) const {
    return {horizontal_ ? vector.x : 0, vertical_ ? vector.y : 0};
}

Rect ScrollView::inViewport(const RectTransform& rect) const {
    // Through the local poses, which still hold while the popup around the view is scaled to nothing.
    Vector2 min = rect.rect().min(), max = rect.rect().max();
    for (const Transform* space = &rect; space && space != &viewport(); space = space->parent()) {
        min = Vector2(space->localPosition()) + Vector2(space->localScale()) * min;
        max = Vector2(space->localPosition()) + Vector2(space->localScale()) * max;
    }
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::fromCorners(glm::min(min, max), glm::max(min, max));
}

Rect ScrollView::contentBounds() const {
    const Rect bounds = inViewport(*content_);
    // Short content is padded according to its pivot, so it keeps its place: 120 in a viewport of
    // 200 with a pivot of 1 gains all 80 below.
    const Vector2 lacking = glm::max(viewport().rect().size() - bounds.size(), 0.f);
    const Vector2 pivot = content_->pivot();
    return Rect::fromCorners(bounds.min() - lacking * pivot, bounds.max() + lacking * (1.f - pivot));
}

float ScrollView::moveTo(Axis axis, float position) {
    const Rect bounds = contentBounds(), view = viewport().rect();
    Vector2 shift{};
    // For a viewport from 0 to 200, content from -100 to 400 and position 1, the shift is 0 - 300
    // + 100 = -200, which lines up the tops.
    shift[axis] = (view.min() - position * (bounds.size() - view.size()) - bounds.min())[axis];
    if (std::abs(shift[axis]) >= negligibleDistance)
        moveContent(shift);
    // Leftover speed or wheel way would carry the content off the position just set.
    velocity_[axis] = wheelWay[axis] = 0;
    return content_->anchoredPosition()[axis];
}

void ScrollView::followScrollbar(Axis axis) {
    scrollbarMoves[axis] = nullptr;
    if (const Scrollbar* bar = scrollbar(axis)) {
        // The publishing check ignores the changes that showScrollbars makes to the bar, which
        // would otherwise move the content again.
        scrollbarMoves[axis] = bar->onValueChanged().register_([this, axis](float value) {
            if (content_ && !publishing)
                moveTo(axis, value);
        });
    }
}

void ScrollView::showScrollbars() {
    const Vector2 length = contentBounds().size(), inSight = viewport().rect().size();
    const Vector2 overshoot = glm::abs(wayBack());
    for (const Axis axis : axes) {
        Scrollbar* bar = scrollbar(axis);
        if (!bar)
            continue;
        bar->setSize(length[axis] > 0 ? (inSight[axis] - overshoot[axis]) / length[axis] : 1);
        bar->setValue(normalizedPosition()[axis]);
        if (autoHideScrollbars_)
            bar->sceneObject().setActive(length[axis] > inSight[axis] + negligibleDistance);
    }
}

void ScrollView::publish() {
    const std::pair now(contentBounds(), viewport().rect());
    // A listener that moves the content while the event fires does not start a nested round; since
    // published holds the earlier rectangles, the next publish reports that move.
    if (publishing || published == now)
        return;
    published = now;
    publishing = true;
    guarded([this] {
        showScrollbars();
        valueChanged.fire(normalizedPosition());
    });
    publishing = false;
}

}  // namespace Platform
