/*
 * Funnels each scale change through setTimeScale, which reads the old scale, passes the new one to
 * the subclass's storeTimeScale and only then tells the listeners. Frame lengths come from the
 * engine's clock.
 */
#include "zustage/concurrent/time/GameClock.h"

#include "platform/scene/Time.h"

namespace ZuStage {

using namespace Platform;

void GameClock::setTimeScale(float scale) {
    const float old = timeScale();
    storeTimeScale(scale);
    if (std::abs(old - scale) > 1e-10f)
        onTimescaleChangedRelay.dispatch(old, scale);
}

float ScaledStageClock::deltaTime() const {
    // The engine's scale is already in this delta, so the two multiply: with 0.5 there and 0.5
    // here, a real frame of 0.02 s counts as 0.005 s.
    return Time::deltaTime() * scale;
}

UnscaledStageClock& UnscaledStageClock::instance() {
    static auto& clock = *new UnscaledStageClock;
    return clock;
}

float UnscaledStageClock::deltaTime() const {
    return Time::unscaledDeltaTime();
}

StageClock& StageClock::instance() {
    static auto& clock = *new StageClock;
    return clock;
}

float StageClock::timeScale() const {
    return Time::timeScale();
}

float StageClock::deltaTime() const {
    return Time::deltaTime();
}

void StageClock::storeTimeScale(float scale) {
    Time::setTimeScale(scale);
}

TimeManager& TimeManager::instance() {
    static auto& manager = *new TimeManager;
    return manager;
}

}  // namespace ZuStage
