#pragma once

#include "zuengine/concurrent/Future.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// The write side of a Future: a cheap handle, captured by value, whose copies complete the same future. The first
/// completion counts and later ones are ignored. Main thread only; FutureThreads.h tells of one that crosses threads.
///
/// When the last handle dies pending, the future stays pending for good and its handlers are dropped; so a handler or
/// progress function of a promise must not capture that same promise.
template <class T = void>
class Promise {
public:
    Promise() = default;
    explicit Promise(std::function<float()> getProgress) : core(std::move(getProgress)) {}

    Future<T> future() const { return Future<T>(core.future()); }

    bool isCompleted() const { return core.future().isCompleted(); }
    bool isResolved() const { return core.future().isSuccess(); }
    bool isRejected() const { return core.future().isFailure(); }

    /// Empty while pending.
    std::optional<Validation<T>> value() const {
        if (!isCompleted())
            return std::nullopt;
        return Detail::toValidation<T>(core.future().outcome());
    }

    void setProgressFn(std::function<float()> progressFn) const { core.setProgressFn(std::move(progressFn)); }

    void resolve() const requires std::is_void_v<T> { core.complete({}); }

    void resolve(std::conditional_t<std::is_void_v<T>, std::nullptr_t, T> result) const {
        core.complete({.value = Detail::erase(std::move(result))});
    }

    /// Logs a warning if the future has neither a failure handler nor an outcome handler.
    void reject(const FailureCause& cause) const { core.complete(Detail::Outcome::failed(cause.get())); }

    /// Follows another future: its outcome, and its progress unless `progressFn` is given.
    void completeWith(const Future<T>& future, std::function<float()> progressFn = {}) const {
        core.completeWith(future.untyped(), std::move(progressFn));
    }

    void completeWith(const Validation<T>& validation) const { core.complete(Detail::toOutcome(validation)); }

private:
    Detail::PromiseCore core;
};

}  // namespace ZuEngine
