#pragma once

#include "zuengine/concurrent/Future.h"

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace ZuEngine::Detail {

FutureCore retry(std::function<FutureCore()> futureFn, std::optional<int> maxRetryCount, float baseRetryCooldown);

template <class F>
auto retryTyped(F futureFn, std::optional<int> maxRetryCount, float baseRetryCooldown) {
    using Result = Future<typename std::invoke_result_t<F&>::ValueType>;
    return Result(retry([futureFn = std::move(futureFn)]() mutable { return Result(futureFn()).untyped(); },
                        maxRetryCount, baseRetryCooldown));
}

}  // namespace ZuEngine::Detail

/// Repeats an operation whose future failed. The wait doubles with every failure and carries a random extra of up to a
/// second. An OperationCanceledException ends the retries at once.
namespace ZuEngine::FutureRetryHelper {

inline constexpr float defaultBaseRetryCooldown = 1.0f;  // seconds
inline constexpr float minBaseRetryCooldown = 0.1f;

/// Runs a task on the main thread once that many seconds have passed.
using DelayHook = std::function<void(float seconds, std::function<void()> task)>;

/// The library has no clock, so the engine side installs its scheduler here. Without one, a run that has to wait fails
/// with InvalidOperationException.
void setDelayHook(DelayHook hook);

/// After `maxRetryCount` retries, fails with an AggregateException of all the failures.
template <std::invocable F>
auto futureWithRetry(F futureFn, int maxRetryCount, float baseRetryCooldown = defaultBaseRetryCooldown) {
    return Detail::retryTyped(std::move(futureFn), maxRetryCount, baseRetryCooldown);
}

template <std::invocable F>
auto futureWithInfiniteRetry(F futureFn, float baseRetryCooldown = defaultBaseRetryCooldown) {
    return Detail::retryTyped(std::move(futureFn), std::nullopt, baseRetryCooldown);
}

}  // namespace ZuEngine::FutureRetryHelper
