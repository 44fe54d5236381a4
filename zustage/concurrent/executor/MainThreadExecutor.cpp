#include "zustage/concurrent/executor/MainThreadExecutor.h"

#include "zuengine/concurrent/FutureRetryHelper.h"
#include "zuengine/concurrent/FutureThreads.h"
#include "zuengine/foundation/logging/MainThread.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ZuStage {

using namespace Platform;

namespace {

Handle<MainThreadExecutor>& sharedExecutor() {
    static auto& executor = *new Handle<MainThreadExecutor>;
    return executor;
}

thread_local const Executor* drainedHere = nullptr;

}  // namespace

void Executor::submit(std::function<void()> task) {
    if (drainedHere == this) {
        draining.push_back(std::move(task));
        return;
    }
    const std::scoped_lock held(lock);
    taskQueue.push_back(std::move(task));
}

void Executor::run() {
    if (drainedHere == this)
        return;  // a task that runs the frame loop itself: the drain under way takes what it submits
    {
        const std::scoped_lock held(lock);
        draining.swap(taskQueue);
    }
    // A task may drain another executor: when that drain ends, this one is the drained executor again.
    const Executor* const outer = std::exchange(drainedHere, this);
    // What a failure left goes back before what other threads submitted meanwhile, a swap at a time.
    const auto leave = [this, outer] {
        drainedHere = outer;
        for (std::deque<Task> arrived; !draining.empty(); arrived.clear()) {
            {
                const std::scoped_lock held(lock);
                if (taskQueue.empty()) {
                    taskQueue.swap(draining);
                    return;
                }
                arrived.swap(taskQueue);
            }
            std::ranges::move(arrived, std::back_inserter(draining));
        }
    };
    try {
        while (!draining.empty()) {
            const Task task = std::move(draining.front());
            draining.pop_front();
            task();
        }
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

void MainThreadExecutor::create() {
    if (sharedExecutor())
        return;
    SceneObject& host = SceneObject::create("MainThreadExecutor");
    host.keepAcrossScenes();
    sharedExecutor() = host.addComponent<MainThreadExecutor>();

    ZuEngine::FutureThreads::setMainThread();

    ZuEngine::MainThread::setExecutor(
        [executor = sharedExecutor()->executor](std::function<void()> action) { executor->submit(std::move(action)); });
    ZuEngine::FutureRetryHelper::setDelayHook([](float seconds, std::function<void()> task) {
        DateTimeScheduler::Shared().addTask(seconds, std::move(task));
    });
}

MainThreadExecutor* MainThreadExecutor::instance() {
    return sharedExecutor().get();
}

}  // namespace ZuStage
