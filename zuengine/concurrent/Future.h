#pragma once

#include "zuengine/concurrent/FutureAbortedException.h"
#include "zuengine/concurrent/FutureCore.h"
#include "zuengine/concurrent/Validation.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace ZuEngine {

template <class T = void>
class Future;

/// A future that has failed from the start, and so serves as a Future of any type.
struct FailedFuture {
    using ValueType = void;

    Detail::FutureCore core;
};

namespace Detail {

/// Calls `fn` with the argument, or without it if `fn` takes none.
template <class F, class Argument>
decltype(auto) callIgnoring(F& fn, [[maybe_unused]] const Argument& argument) {
    if constexpr (std::invocable<F&, const Argument&>)
        return std::invoke(fn, argument);
    else
        return fn();
}

template <class T, class F>
decltype(auto) callWithValue(F& fn, [[maybe_unused]] const ErasedValue& value) {
    if constexpr (std::is_void_v<T>)
        return fn();
    else
        return callIgnoring(fn, *static_cast<const T*>(value.get()));
}

template <class T, class F>
using ResultOf = std::decay_t<decltype(callWithValue<T>(std::declval<F&>(), ErasedValue()))>;

/// A function that returns nothing leaves the value as it is.
template <class T, class F>
using MappedBy = std::conditional_t<std::is_void_v<ResultOf<T, F>>, T, ResultOf<T, F>>;

template <class T>
ErasedValue erase(T value) {
    return std::make_shared<T>(std::move(value));
}

template <class T, class F>
auto erasedMapping(F fn) {
    return [fn = std::move(fn)](const ErasedValue& value) mutable -> ErasedValue {
        if constexpr (std::is_void_v<ResultOf<T, F>>)
            return callWithValue<T>(fn, value), value;
        else
            return Detail::erase(callWithValue<T>(fn, value));
    };
}

template <class T>
Validation<T> toValidation(const Outcome& outcome) {
    if (outcome.failure)
        return Validation<T>::failure(outcome.failure);
    if constexpr (std::is_void_v<T>)
        return Validation<>::success();
    else
        return Validation<T>::success(*static_cast<const T*>(outcome.value.get()));
}

template <class T>
Outcome toOutcome(const Validation<T>& validation) {
    if (validation.hasException())
        return Outcome::failed(validation.exception());
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return {.value = Detail::erase(validation.value())};
}

template <class T, class F>
OutcomeHandler outcomeHandler(F handler) {
    return [handler = std::move(handler)](const Outcome& outcome) mutable {
        if constexpr (std::invocable<F&, const Validation<T>&>)
            handler(toValidation<T>(outcome));
        else
            handler();
    };
}

void logFailure(const FutureCore& future, std::string message, bool asException);

}  // namespace Detail

/// The read side of a result that arrives later: a cheap handle whose copies share one outcome. `Future<>` carries no
/// value, and every future converts to it. Main thread only.
///
/// Every handler and step takes either its argument or nothing. It runs inside the call that completes the future, or
/// at once if that has happened, and what it throws leaves that call. Steps and onComplete run before onSuccess and
/// onFailure. Dropping a future cancels nothing, so handlers capture by value and hold objects weakly.
template <class T>
class Future {
    /// Stands in for T in the signatures that a future without a value has no use for.
    using Checked = std::conditional_t<std::is_void_v<T>, std::nullptr_t, T>;

public:
    using ValueType = T;

    /// No future at all; using it throws NullReferenceException.
    Future() = default;
    Future(std::nullptr_t) {}
    Future(FailedFuture failed) : core(std::move(failed.core)) {}
    /// Complete from the start.
    Future(const Validation<T>& result) : core(Detail::toOutcome(result)) {}
    explicit Future(Detail::FutureCore core) : core(std::move(core)) {}

    template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>) Future(const Future<U>& other) : core(other.untyped()) {}

    /// A future of a derived object serves as a future of its base.
    template <class U>
    requires(!std::same_as<std::shared_ptr<U>, T> && std::convertible_to<U*, typename T::element_type*>)
        Future(const Future<std::shared_ptr<U>>& other)
        : Future(other.map([](const std::shared_ptr<U>& value) -> T { return value; })) {}

    /// Whether there is a future, not what it holds.
    explicit operator bool() const { return static_cast<bool>(core); }
    bool operator==(const Future&) const = default;

    // State

    bool isCompleted() const { return core.isCompleted(); }
    bool isSuccess() const { return core.isSuccess(); }
    bool isFailure() const { return core.isFailure(); }
    /// From 0 to 1 by convention, computed at every read.
    float progress() const { return core.progress(); }
    /// Null unless the future has failed.
    std::exception_ptr exception() const { return core.exception(); }

    /// Throws the failure of a failed future, and an Exception while it is pending.
    decltype(auto) value() const {
        if constexpr (std::is_void_v<T>)
            core.value();
        else
            return *static_cast<const T*>(core.value());
    }

    // Handlers

    /// The handler takes a `const Validation<T>&`.
    template <class F>
    void onComplete(F handler) const {
        core.addHandler(Detail::HandlerKind::Complete, Detail::outcomeHandler<T>(std::move(handler)));
    }

    template <class F>
    void onSuccess(F handler) const {
        core.addHandler(Detail::HandlerKind::Success,
                        [handler = std::move(handler)](const Detail::Outcome& outcome) mutable {
                            Detail::callWithValue<T>(handler, outcome.value);
                        });
    }

    /// The handler takes a `const std::exception_ptr&`.
    template <class F>
    void onFailure(F handler) const {
        core.addHandler(Detail::HandlerKind::Failure,
                        [handler = std::move(handler)](const Detail::Outcome& outcome) mutable {
                            Detail::callIgnoring(handler, outcome.failure);
                        });
    }

    /// On a failure logs `message`, not the failure, as an error or as an exception.
    Future logFailureError(std::string message, bool asException = false) const {
        Detail::logFailure(core, std::move(message), asException);
        return *this;
    }

    // Steps. A failure passes through those that continue a success.

    /// Continues with what `fn` returns; if it returns nothing, with the same value.
    template <class F>
    auto map(F fn, Detail::MapProgressFn mapProgressFn = {}) const {
        return Future<Detail::MappedBy<T, F>>(
            core.map(Detail::erasedMapping<T>(std::move(fn)), std::move(mapProgressFn)));
    }

    /// As map, but what `fn` throws becomes the failure.
    template <class F>
    auto tryMap(F fn) const {
        return Future<Detail::MappedBy<T, F>>(core.tryMap(Detail::erasedMapping<T>(std::move(fn))));
    }

    /// Continues with the Future or the Validation that `fn` returns.
    template <class F>
    auto flatmap(F fn, Detail::MapProgressFn mapProgressFn = {}) const {
        using Next = Future<typename Detail::ResultOf<T, F>::ValueType>;
        auto step = [fn = std::move(fn)](const Detail::ErasedValue& value) mutable {
            return Next(Detail::callWithValue<T>(fn, value)).untyped();
        };
        return Next(core.flatmap(std::move(step), std::move(mapProgressFn)));
    }

    /// Shows `fn` the outcome, whichever it is, and then passes it on.
    template <class F>
    Future andThen(F fn) const {
        return Future(core.andThen(Detail::outcomeHandler<T>(std::move(fn))));
    }

    /// `combineFn` of both values, or the first failure.
    template <class B, class F>
    auto combine(const Future<B>& futureB, F combineFn, std::function<float(float, float)> combineProgressFn) const {
        auto makeValue = [a = *this, b = futureB, combineFn = std::move(combineFn)]() mutable {
            return Detail::erase(combineFn(a.value(), b.value()));
        };
        using Result = std::decay_t<decltype(combineFn(value(), futureB.value()))>;
        return Future<Result>(core.combine(futureB.untyped(), std::move(makeValue), std::move(combineProgressFn)));
    }

    /// Replaces a failure by the future that `fn` makes of its `const std::exception_ptr&`.
    template <class F>
    Future recoverWith(F fn) const {
        return Future(core.recoverWith([fn = std::move(fn)](const std::exception_ptr& failure) mutable {
            return Future(Detail::callIgnoring(fn, failure)).core;
        }));
    }

    /// As recoverWith, for failures of the kind E only; `func` takes a `const E&`.
    template <class E, class F>
    Future recoverWithException(F func) const {
        return recoverWith([func = std::move(func)](const std::exception_ptr& failure) mutable -> Future {
            try {
                std::rethrow_exception(failure);
            } catch (const E& matching) {
                return Detail::callIgnoring(func, matching);
            } catch (...) {
                return Validation<T>::failure(failure);
            }
        });
    }

    Future<> asAny() const { return *this; }

    // Steps that run only for one answer, typically a confirmation. Any other value passes through.

    void onSuccessCheck(Checked check, std::function<void()> callback) const {
        onSuccess(whenEqual(std::move(check), std::move(callback)));
    }

    Future mapCheck(Checked check, std::function<void()> action) const {
        return map(whenEqual(std::move(check), std::move(action)));
    }

    Future flatmapCheck(Checked check, std::function<Future()> action) const {
        return flatmap([check = std::move(check), action = std::move(action)](const T& value) -> Future {
            return value == check ? action() : Future(Validation<T>::success(value));
        });
    }

    Future validateWith(Checked check, std::function<Validation<T>()> func) const {
        return flatmapCheck(std::move(check), std::move(func));
    }

    const Detail::FutureCore& untyped() const { return core; }

private:
    static auto whenEqual(Checked check, std::function<void()> action) {
        return [check = std::move(check), action = std::move(action)](const Checked& value) {
            if (value == check && action)
                action();
        };
    }

    Detail::FutureCore core;
};

}  // namespace ZuEngine
