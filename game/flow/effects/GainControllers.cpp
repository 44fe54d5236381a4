/*
 * Runs two kinds of pooled effect: a burst that recycles itself after a fixed time, and a picture
 * that onUpdate takes through ScaleUp, Move and ScaleDown before it recycles. As an instance is
 * used again, startFrom sets anew all that a flight depends on. The invasion token differs only in
 * its endPointFrom.
 */
#include "game/flow/effects/GainControllers.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestin::Orvale {

namespace {

constexpr float burstSeconds = 2;

// A duration of zero counts as finished, which also avoids dividing by it.
float progress(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1;
}

}  // namespace

REGISTER_COMPONENT(CurrencyGainController);
REGISTER_COMPONENT(GachaTicketGainController);
REGISTER_COMPONENT(InvasionTokenGainController);

void CurrencyGainController::start() {
    setEnabled(true);
    sceneObject().setActive(true);
    // The task keeps a handle, so a burst that is destroyed before its time is skipped.
    UnscaledFrameTimeScheduler::Shared().addTask(burstSeconds, [burst = Handle<CurrencyGainController>(this)] {
        if (burst)
            burst->recycle();
    });
}

void GachaTicketGainController::onCreate() {
    CurrencyGainController::onCreate();
    ticketCanvas = getComponent<Canvas>();
    ticketImage = getComponentInChildren<Image>(true);
}

void GachaTicketGainController::startAnimation(Vector3 worldPosition) {
    startFrom(worldToScreen(worldPosition, Camera::main()));
}

void GachaTicketGainController::startFrom(Vector2 screenPosition) {
    setEnabled(true);
    sceneObject().setActive(true);

    // Measured for every flight, because the window may have been resized since the last.
    const Vector2 corner = Screen::size() / 2.f - Vector2(0, Screen::safeArea().y);
    // A corner of (270, 480) with the default offset ends the flight at (-150, 230).
    endPoint = endPointFrom(corner / ticketCanvas->scaleFactor());
    startPoint = screenToLocal(screenPosition, transform());
    totalMoveTime = glm::distance(startPoint, endPoint) / ticketMovingSpeed;

    ticketImage->rectTransform().setAnchoredPosition(startPoint);
    // Hides what the last flight left until the first update.
    setLook(0, 0);
    enter(State::ScaleUp);
}

Vector2 GachaTicketGainController::endPointFrom(Vector2 corner) const {
    return {endPointOffSet.x - corner.x, corner.y - endPointOffSet.y};
}

void GachaTicketGainController::onUpdate() {
    switch (currentState) {
    case State::ScaleUp: {
        const float grown = progress(elapsedTime, ticketScaleUpTime);
        setLook(grown, grown * ticketScaleMinMax.y);
        // The exact comparison works because the clamp returns 1 itself at the end.
        if (grown == 1)
            enter(State::Move);
        break;
    }
    case State::Move: {
        const float flown = progress(elapsedTime, totalMoveTime);
        // The sine starts fast and slows down: at half the time about 71% of the way is done.
        ticketImage->rectTransform().setAnchoredPosition(
            glm::mix(startPoint, endPoint, std::sin(flown * std::numbers::pi_v<float> / 2)));
        if (flown == 1)
            enter(State::ScaleDown);
        break;
    }
    case State::ScaleDown: {
        const float left = 1 - progress(elapsedTime, ticketScaleDownTime);
        setLook(left, left);
        if (left == 0) {
            setEnabled(false);
            recycle();
        }
        break;
    }
    }
    // Added last, so the first update of a flight still shows progress 0.
    elapsedTime += Time::deltaTime();
}

void GachaTicketGainController::enter(State state) {
    currentState = state;
    elapsedTime = 0;
}

void GachaTicketGainController::setLook(float presence, float scale) {
    ticketImage->setColor({1, 1, 1, presence});
    ticketImage->transform().setLocalScale(Vector3(scale));
}

Vector2 InvasionTokenGainController::endPointFrom(Vector2 corner) const {
    return {endPointOffSet.x, endPointOffSet.y + corner.y};
}

}  // namespace Kestin::Orvale
