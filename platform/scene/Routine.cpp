/*
 * Resumes coroutines step by step and ties them to what they await. An await stores a condition in
 * the waiting routine's promise, and step resumes the body only once that holds. For an awaited
 * routine the condition steps that routine, so stepping the outermost one drives the whole chain.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace Platform {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

bool Routine::step() {
    if (!frame || frame.done())
        return true;
    auto& isWaitOver = frame.promise().isWaitOver;
    if (isWaitOver && !isWaitOver())
        return false;
    // Cleared before the resume, because the body stores its next wait during it.
    isWaitOver = nullptr;
    frame.resume();
    return frame.done();
}

void Routine::rethrowFailure() const {
    if (!frame || !frame.promise().failure)
        return;
    const promise_type& promise = frame.promise();
    if (!promise.onFailure)
        std::rethrow_exception(promise.failure);
    promise.onFailure(promise.failure);
}

void Routine::setFailureHandler(FailureHandler onFailure) {
    if (frame)
        frame.promise().onFailure = std::move(onFailure);
}

bool Routine::await_suspend(Frame waiter) {
    // Done before the first step, so that routines awaited within it inherit the handler as well.
    if (frame && !frame.promise().onFailure)
        setFailureHandler(waiter.promise().onFailure);
    // A routine that ends in its first step costs no frame: false lets the waiter go on at once.
    if (step())
        return false;
    waiter.promise().isWaitOver = [this] { return step(); };
    return true;
}

void Wait::await_suspend(Routine::Frame waiter) const {
    waiter.promise().isWaitOver = [condition = condition, began = Time::frameCount()] {
        // A wait begun in frame 7 first asks its condition in frame 8.
        return Time::frameCount() > began && condition();
    };
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait waitSeconds(float seconds) {
    return Wait([end = Time::time() + seconds] { return Time::time() >= end; });
}

Wait waitUnscaledSeconds(float seconds) {
    return Wait([end = Time::unscaledTime() + seconds] { return Time::unscaledTime() >= end; });
}

Wait waitFor(std::shared_ptr<const AsyncOperation> operation) {
    return Wait([operation = std::move(operation)] { return !operation || operation->isDone(); });
}

bool RoutineHandle::isRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::stop() const {
    // Only marks it; the scene drops the coroutine later, so a routine can stop itself while it
    // runs.
    if (const auto running = routine.lock())
        running->ended = true;
}

}  // namespace Platform
