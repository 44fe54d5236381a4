/*
 * Shifts a text from its starting position by scrollPosition. onUpdate() waits out a rest and then
 * advances the distance, and onLateUpdate() puts it on the transform. At the end of a pass
 * advance() either rests and turns back or, without allowBackward, jumps and goes on.
 */
#include "zustage/ui/text/effects/RichTextAutoScroll.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"

#include <array>

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(RichTextAutoScroll);

void RichTextAutoScroll::onCreate() {
    if (!myRichText)
        myRichText = getComponent<CanvasText>();
    // Later positions are offsets from this one. Without a text the component is switched off, as
    // the other methods use the handle unchecked.
    if (myRichText)
        startPos = myRichText->transform().localPosition();
    else
        setEnabled(false);
}

void RichTextAutoScroll::onEnable() {
    isHover = false;
    if (needsScrolling())
        restart();
}

void RichTextAutoScroll::onUpdate() {
    // Holds the rest timer as well as the motion, so both resume where they stopped.
    if (hoverOnly && !isHover)
        return;
    if (!isMoving) {
        timer += Time::deltaTime();
        isMoving = timer >= delay;
    } else if (needsScrolling()) {
        advance(scrollSpeed * Time::deltaTime());
    }
}

void RichTextAutoScroll::onLateUpdate() {
    if (isMoving && needsScrolling())
        applyPosition();
}

float RichTextAutoScroll::boxLength() const {
    const Rect& box = myRichText->rectTransform().rect();
    return isVertical() ? box.height : box.width;
}

float RichTextAutoScroll::textLength() const {
    return isVertical() ? myRichText->preferredHeight() : myRichText->preferredWidth();
}

bool RichTextAutoScroll::needsScrolling() const {
    const auto [left, top, right, bottom] = myRichText->margin();
    return boxLength() > marginTolerance * std::array{bottom, top, right, left}.at(static_cast<std::size_t>(direction));
}

void RichTextAutoScroll::advance(float step) {
    scrollPosition += movingForward ? step : -step;
    if (!movingForward) {
        if (scrollPosition <= 0)
            restart();
    } else if (!allowBackward) {
        if (scrollPosition > textLength())
            resetToInvisible();
    } else if (scrollPosition >= boxLength()) {
        // With a box of 100, a speed of 20 and a delay of 2, the text moves out for 5 seconds,
        // rests for 2, moves back for 5 and rests again.
        isMoving = movingForward = false;
        timer = 0;
    }
}

void RichTextAutoScroll::restart() {
    scrollPosition = timer = 0;
    movingForward = true;
    isMoving = false;
    applyPosition();
}

void RichTextAutoScroll::resetToInvisible() {
    scrollPosition = movesAgainstAxis() ? boxLength() - textLength() : textLength() - boxLength();
    applyPosition();
}

void RichTextAutoScroll::applyPosition() {
    // Starts from startPos and not from the current position, so the offsets do not add up over
    // frames.
    Vector3 position = startPos;
    (isVertical() ? position.y : position.x) += movesAgainstAxis() ? -scrollPosition : scrollPosition;
    myRichText->transform().setLocalPosition(position);
}

}  // namespace ZuStage
