/*
 * Supplies the time that each scheduler counts in. currentTime is read when a delay is turned into
 * a due time and again at the step that looks for due tasks, so both must come from the same
 * clock.
 */
#include "zustage/concurrent/scheduler/Schedulers.h"

#include "platform/scene/Time.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/time/GameClock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace ZuStage {

using namespace Platform;
using namespace ZuEngine;

double FrameTimeScheduler::currentTime() const {
    return Time::time();
}

double LateFrameScheduler::currentTime() const {
    return Time::time();
}

double UnscaledFrameTimeScheduler::currentTime() const {
    return Time::unscaledTime();
}

double PhysicsTimeScheduler::currentTime() const {
    return Time::fixedTime();
}

void GameClockScheduler::onUpdate() {
    if (!clock)
        return;
    // Adding up deltas makes the time start at 0, whatever the clock shows when it is set.
    elapsed += clock->deltaTime();
    step();
}

std::int64_t FrameNumberScheduler::currentTime() const {
    return Time::frameCount();
}

DateTime DateTimeScheduler::currentTime() const {
    return Clock::utcNow();
}

DateTime SynchronizedScheduler::currentTime() const {
    return SynchronizedTime::now();
}

void SynchronizedScheduler::onUpdate() {
    // Tasks that fall due without synchronisation stay queued until a step after it returns.
    if (SynchronizedTime::isSync())
        step();
}

TaskCancelAction NextFrame::execute(std::function<void()> action, int frameDelay) {
    // With a delay of 1, a call in frame 100 is due in frame 101.
    return FrameNumberScheduler::Shared().addTask(frameDelay, std::move(action));
}

}  // namespace ZuStage
