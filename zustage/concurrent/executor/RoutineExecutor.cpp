/*
 * Turns work into routines that one shared component starts. A Wait is wrapped by waitOnce, a
 * completion callback by executeWithCallback and a retry loop by attempts. The results pass
 * through the overloads to the plain execute, which hands them to startRoutine.
 */
#include "zustage/concurrent/executor/RoutineExecutor.h"

namespace ZuStage {

using namespace Platform;

namespace {

Routine waitOnce(Wait wait) {
    co_await wait;
}

}  // namespace

RoutineExecutor& RoutineExecutor::instance() {
    static auto& executor = *new Handle<RoutineExecutor>;
    if (!executor) {
        SceneObject& host = SceneObject::create("RoutineExecutor");
        host.keepAcrossScenes();
        executor = host.addComponent<RoutineExecutor>();
    }
    return *executor;
}

void RoutineExecutor::execute(Routine task) {
    startRoutine(std::move(task));
}

void RoutineExecutor::execute(Routine task, std::function<void()> onComplete) {
    execute(executeWithCallback(std::move(task), std::move(onComplete)));
}

void RoutineExecutor::execute(Wait task, std::function<void()> onComplete) {
    execute(waitOnce(std::move(task)), std::move(onComplete));
}

Routine RoutineExecutor::executeWithCallback(Routine task, std::function<void()> onComplete) {
    co_await task;
    if (onComplete)
        onComplete();
}

void RoutineExecutor::executeWithRetry(std::function<Routine(RetrySupport&)> task) {
    execute(attempts(std::move(task)));
}

// Takes the function by value, so the routine owns it across its waits, after the caller has
// returned.
Routine RoutineExecutor::attempts(std::function<Routine(RetrySupport&)> task) {
    for (RetrySupport support;; ++support.earlierAttempts) {
        co_await task(support);
        // Taking the request also clears it, so every attempt must ask anew. If the first asks for
        // 2 seconds and the second for nothing, the loop ends after two attempts, with retryCount
        // 0 and 1.
        const std::optional<float> wait = std::exchange(support.retryWaitInterval, std::nullopt);
        if (!wait)
            co_return;
        co_await waitSeconds(*wait);
    }
}

}  // namespace ZuStage
