#pragma once

#include "zuengine/concurrent/Future.h"

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZuEngine {

/// What FutureControl and FutureWrapper share: the one request whose answer still counts.
class LatestRequest {
public:
    LatestRequest() = default;
    LatestRequest(const LatestRequest&) = delete;
    LatestRequest& operator=(const LatestRequest&) = delete;

    /// True unless a request is pending.
    bool isCompleted() const;

protected:
    /// Drops the handlers of the pending request without calling any.
    ~LatestRequest();

    /// Fails the pending request with `abort`, and returns a future that follows `future` until it is aborted in turn.
    Detail::FutureCore follow(Detail::FutureCore future, const std::exception_ptr& abort);
    void abortPending(const std::exception_ptr& abort);

private:
    std::optional<Detail::PromiseCore> promise;
};

/// Keeps only the latest of a series of requests, so that a late answer never overwrites a newer one. A superseded
/// operation runs on, but its outcome is dropped.
///
/// It is a member of the object that asks, and its handlers die with it, so they may capture `this`.
template <class T = void>
class FutureControl : public LatestRequest {
public:
    /// Supersedes the pending request. Either handler may be null; `onFailure` never sees a FutureAbortedException.
    template <class OnSuccess, class OnFailure>
    void setFuture(const Future<T>& future, OnSuccess onSuccess, OnFailure onFailure) {
        const Future<T> request = supersede(future);
        if constexpr (!std::is_null_pointer_v<OnSuccess>) {
            if (isPresent(onSuccess))
                request.onSuccess(std::move(onSuccess));
        }
        if constexpr (!std::is_null_pointer_v<OnFailure>) {
            if (isPresent(onFailure)) {
                request.onFailure([onFailure = std::move(onFailure)](const std::exception_ptr& failure) mutable {
                    if (!exceptionAs<FutureAbortedException>(failure))
                        Detail::callIgnoring(onFailure, failure);
                });
            }
        }
    }

    /// A function that returns nothing is a success handler. One that returns a value maps the request, and the future
    /// returned here fails with FutureAbortedException::Shared when the request is superseded.
    template <class F>
    auto setFuture(const Future<T>& future, F fn) {
        if constexpr (std::is_void_v<Detail::ResultOf<T, F>>)
            setFuture(future, std::move(fn), nullptr);
        else
            return supersede(future).map(std::move(fn));
    }

    void setFuture(const Future<T>& future, std::nullptr_t = nullptr) { supersede(future); }

    /// Aborts the pending request, if there is one.
    void clear() { abortPending(FutureAbortedException::Shared()); }

private:
    template <class F>
    static bool isPresent([[maybe_unused]] const F& handler) {
        if constexpr (requires { handler.target_type(); })
            return static_cast<bool>(handler);
        else
            return true;
    }

    Future<T> supersede(Future<T> future) {
        if (!future.isCompleted())
            return Future<T>(follow(future.untyped(), FutureAbortedException::Shared()));
        clear();
        return future;
    }
};

/// A plainer FutureControl: no failure handler, and a failure of its own for every abort.
template <class T = void>
class FutureWrapper : public LatestRequest {
public:
    /// Returns the mapped future if `fn` returns a value, and nothing otherwise.
    template <class F>
    auto setFuture(const Future<T>& future, F fn) {
        const Future<T> request(follow(future.untyped(), std::make_exception_ptr(FutureAbortedException())));
        if constexpr (std::is_void_v<Detail::ResultOf<T, F>>)
            request.onSuccess(std::move(fn));
        else
            return request.map(std::move(fn));
    }

    void clear() { abortPending(std::make_exception_ptr(FutureAbortedException())); }
};

}  // namespace ZuEngine
