/*
 * Runs an action on a detached thread and posts its end to the main thread. Both public starters
 * go through startThread and differ only in the end handler: one does nothing, the other settles a
 * promise. A failure is logged before the handler runs, so it is logged even if nobody looks at
 * the future.
 */
#include "zustage/concurrent/executor/ThreadUtil.h"

#include "platform/device/BackgroundWork.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/foundation/logging/MainThread.h"

#include <thread>

namespace ZuStage::ThreadUtil {

using namespace ZuEngine;

namespace {

/// `onEnd` is only moved on the new thread; it runs and dies on the main one, with the failure if there was one.
void startThread(std::function<void()> action, std::function<void(const std::exception_ptr&)> onEnd) {
    // The hold lives in the thread's closure, so it lasts until the end handler has been posted.
    std::thread([action = std::move(action), onEnd = std::move(onEnd),
                 work = Platform::BackgroundWork::hold()]() mutable {
        std::exception_ptr failure;
        try {
            // Emptying `action` first makes what it captured die here on the worker, before the
            // end is posted.
            std::exchange(action, nullptr)();
        } catch (...) {
            failure = std::current_exception();
        }
        executeInMainThread([onEnd = std::exchange(onEnd, nullptr), failure = std::move(failure)] {
            if (failure)
                LogUtil::logException(failure);
            onEnd(failure);
        });
    }).detach();
}

}  // namespace

void executeInMainThread(std::function<void()> action) {
    MainThread::post(std::move(action));
}

void executeInThread(std::function<void()> action) {
    startThread(std::move(action), [](const std::exception_ptr&) {});
}

Future<bool> executeInThreadWithFuture(std::function<void()> action) {
    const Promise<bool> promise;
    startThread(std::move(action), [promise](const std::exception_ptr& failure) {
        if (failure)
            promise.reject(failure);
        else
            promise.resolve(true);
    });
    return promise.future();
}

}  // namespace ZuStage::ThreadUtil
