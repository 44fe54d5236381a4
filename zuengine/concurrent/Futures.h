#pragma once

#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/containers/Pair.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZuEngine::Detail {

template <class T>
std::vector<FutureCore> coresOf(const std::vector<Future<T>>& futures) {
    std::vector<FutureCore> cores;
    cores.reserve(futures.size());
    for (const Future<T>& future : futures)
        cores.push_back(future.untyped());
    return cores;
}

}  // namespace ZuEngine::Detail

/// Futures that are complete from the start, and futures that wait for several others.
namespace ZuEngine::Futures {

// Factories

Future<> success();
Future<bool> sTrue();
Future<bool> sFalse();

template <class T>
Future<T> success(T value) {
    return Future<T>(Detail::FutureCore(Detail::Outcome{.value = Detail::erase(std::move(value))}));
}

/// Converts to a Future of any type.
FailedFuture failure(const FailureCause& cause);

template <class T>
Future<T> failure(const FailureCause& cause) {
    return failure(cause);
}

/// Failed with a FutureAbortedException.
FailedFuture abort();

/// The future that `fn` returns, or a failure with what it throws.
template <std::invocable F>
auto exceptionToFailure(F fn) -> Future<typename std::invoke_result_t<F>::ValueType> {
    try {
        return fn();
    } catch (...) {
        return failure(std::current_exception());
    }
}

// Steps of Future as free functions

template <class T>
Future<> asAny(const Future<T>& future) {
    return future;
}

template <class T, class F>
auto tryMap(const Future<T>& future, F func) {
    return future.tryMap(std::move(func));
}

template <class T, class F>
Future<T> recoverWith(const Future<T>& future, F fn) {
    return future.recoverWith(std::move(fn));
}

// Combinators. Values come in list order, never in the order of completion, and the first failure wins.

template <class A, class B>
Future<ImmutablePair<A, B>> pipeWith(const Future<A>& a, const Future<B>& b) {
    const auto makeValue = [a, b] { return Detail::erase(ImmutablePair<A, B>(a.value(), b.value())); };
    return Future<ImmutablePair<A, B>>(a.untyped().pipeWith(b.untyped(), makeValue));
}

/// `combineFn` of the vector of all values. The progress is the mean unless `combineProgressFn` is given.
template <class T, std::invocable<std::vector<T>> F>
auto reduce(const std::vector<Future<T>>& futures, F combineFn,
            std::function<float(const std::vector<float>&)> combineProgressFn = {}) {
    auto makeValue = [futures, combineFn = std::move(combineFn)]() mutable {
        std::vector<T> values;
        values.reserve(futures.size());
        for (const Future<T>& future : futures)
            values.push_back(future.value());
        return Detail::erase(combineFn(std::move(values)));
    };
    return Future<std::decay_t<std::invoke_result_t<F, std::vector<T>>>>(
        Detail::FutureCore::reduce(Detail::coresOf(futures), std::move(makeValue), std::move(combineProgressFn)));
}

template <class F, class T, std::same_as<Future<T>>... More>
auto reduce(F combineFn, const Future<T>& first, const More&... more) {
    return Futures::reduce(std::vector<Future<T>>{first, more...}, std::move(combineFn));
}

Future<bool> allTrue(const std::vector<Future<bool>>& futures);

/// Waits for futures of any types whose values are not needed: `sequence({a, b, c})`.
Future<> sequence(const std::vector<Future<>>& futures);

template <class T>
Future<std::vector<T>> sequence(const std::vector<Future<T>>& futures) {
    return Futures::reduce(futures, std::identity());
}

template <class T, std::same_as<Future<T>>... More>
auto sequence(const Future<T>& first, const More&... more) {
    return sequence(std::vector<Future<T>>{first, more...});
}

/// Every outcome, once all have completed. Never fails.
template <class T>
Future<std::vector<Validation<T>>> batch(const std::vector<Future<T>>& futures) {
    const auto makeValue = [futures] {
        std::vector<Validation<T>> results;
        results.reserve(futures.size());
        for (const Future<T>& future : futures)
            results.push_back(Detail::toValidation<T>(future.untyped().outcome()));
        return Detail::erase(std::move(results));
    };
    return Future<std::vector<Validation<T>>>(Detail::FutureCore::batch(Detail::coresOf(futures), makeValue));
}

}  // namespace ZuEngine::Futures
