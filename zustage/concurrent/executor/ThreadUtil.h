#pragma once

#include "zuengine/concurrent/Promise.h"

#include <functional>
#include <memory>

/// Moves work between the main thread and others. Scripted play waits for the threads that are started here.
namespace ZuStage::ThreadUtil {

/// From any thread. The action runs in the executor's next drain.
void executeInMainThread(std::function<void()> action);

/// On a new thread. What the action throws is logged on the main thread.
void executeInThread(std::function<void()> action);
/// The same, with a future that completes on the main thread: true, or what the action threw.
ZuEngine::Future<bool> executeInThreadWithFuture(std::function<void()> action);

/// A future that takes over the outcome of `future` in a drain on the main thread, and so never within this call.
/// Called on the main thread; any thread may complete `future`, also while this call registers on it.
template <class T>
ZuEngine::Future<T> currentThreadResolve(const ZuEngine::Future<T>& future) {
    using namespace ZuEngine::Detail;
    const FutureCore source = future.untyped();
    auto promise = std::make_shared<ZuEngine::Promise<T>>([source] { return source.progressAcrossThreads(); });
    const ZuEngine::Future<T> result = promise->future();
    source.addHandlerAcrossThreads(HandlerKind::Complete,
                                   [promise = std::move(promise)](const Outcome& outcome) mutable {
                                       executeInMainThread([promise = std::move(promise), outcome] {
                                           promise->completeWith(toValidation<T>(outcome));
                                       });
                                   });
    return result;
}

}  // namespace ZuStage::ThreadUtil
