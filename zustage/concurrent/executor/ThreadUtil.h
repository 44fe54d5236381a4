#pragma once

#include "zuengine/concurrent/FutureThreads.h"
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

/// A promise of the main thread's that is let go on the main thread wherever its last handle dies: a worker that drops
/// a handler holding it, with a promise of its own left unfinished, would otherwise close it under the main thread.
template <class T>
std::shared_ptr<ZuEngine::Promise<T>> mainThreadPromise(std::function<float()> progressFn) {
    return {new ZuEngine::Promise<T>(std::move(progressFn)), [](ZuEngine::Promise<T>* promise) {
                if (ZuEngine::FutureThreads::isMainThread())
                    delete promise;
                else
                    executeInMainThread([promise] { delete promise; });
            }};
}

/// A future that takes over the outcome of `future` in a drain on the main thread, and so never within this call.
/// Called on the main thread; any thread may complete `future`, also while this call registers on it.
template <class T>
ZuEngine::Future<T> currentThreadResolve(const ZuEngine::Future<T>& future) {
    using namespace ZuEngine::Detail;
    const FutureCore source = future.untyped();
    auto promise = mainThreadPromise<T>([source] { return source.progressAcrossThreads(); });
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
