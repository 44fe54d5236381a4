#include "zustage/concurrent/executor/MainThreadExecutor.h"

#include "zuengine/concurrent/FutureRetryHelper.h"
#include "zuengine/foundation/logging/MainThread.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

namespace ZuStage {

using namespace Platform;

namespace {

Handle<MainThreadExecutor>& sharedExecutor() {
    static auto& executor = *new Handle<MainThreadExecutor>;
    return executor;
}

}  // namespace

void Executor::submit(std::function<void()> task) {
    const std::scoped_lock held(lock);
    taskQueue.push_back(std::move(task));
}

void Executor::run() {
    const std::scoped_lock held(lock);
    while (!taskQueue.empty()) {
        const auto task = std::move(taskQueue.front());
        taskQueue.pop_front();
        task();
    }
}

void MainThreadExecutor::create() {
    if (sharedExecutor())
        return;
    SceneObject& host = SceneObject::create("MainThreadExecutor");
    host.keepAcrossScenes();
    sharedExecutor() = host.addComponent<MainThreadExecutor>();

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
