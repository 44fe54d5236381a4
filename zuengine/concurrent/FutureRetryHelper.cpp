/*
 * Runs an operation and, when its future fails, waits and runs it again until it succeeds, is
 * cancelled or uses up its retries. Each attempt sends its failure to a recovery step, which
 * either fails for good or hands the next attempt to the installed delay hook. The futures are
 * chained, so the one the caller got first settles with the last attempt. All runs share the one
 * hook.
 */
#include "zuengine/concurrent/FutureRetryHelper.h"

#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ZuEngine {
namespace {

using Detail::FutureCore;
using Detail::Outcome;

FutureRetryHelper::DelayHook& delayHook() {
    static auto* hook = new FutureRetryHelper::DelayHook;
    return *hook;
}

template <class E>
FutureCore failedWith(const E& cause) {
    return FutureCore(Outcome::failed(FailureCause(cause).get()));
}

/// Kept alive by its pending attempt or by its wait.
class RetryRun : public std::enable_shared_from_this<RetryRun> {
public:
    RetryRun(std::function<FutureCore()> futureFn, std::optional<int> maxRetryCount, float baseRetryCooldown)
        : futureFn(std::move(futureFn)), maxRetryCount(maxRetryCount), baseRetryCooldown(baseRetryCooldown) {}

    // The bound handler owns the run, which keeps it alive while the attempt is pending.
    FutureCore attempt() { return futureFn().recoverWith(std::bind_front(&RetryRun::recover, shared_from_this())); }

private:
    FutureCore recover(const std::exception_ptr& failure) {
        // Tested first, so a cancellation is neither logged nor counted.
        if (exceptionAs<OperationCanceledException>(failure))
            return failedWith(failure);
        LogUtil::logException(failure);
        // Without a limit no failures are kept, or the list would grow for as long as the run
        // does.
        if (maxRetryCount) {
            exceptions.push_back(failure);
            // With a limit of 2, failures at counts 0 and 1 are retried, and the third ends the
            // run with all three.
            if (retryCount >= *maxRetryCount)
                return failedWith(AggregateException(exceptions));
        }
        return retryAfterCooldown();
    }

    float getRetryCooldown() const { return std::ldexp(baseRetryCooldown, retryCount) + Random::nextFloat(); }

    FutureCore retryAfterCooldown() {
        if (!delayHook())
            return failedWith(InvalidOperationException("There is no scheduler to wait on before a retry."));
        const float cooldown = getRetryCooldown();
        // Raised after the cooldown is computed: a base of 1 waits 1, 2, then 4 seconds, plus the
        // random part.
        ++retryCount;
        LogUtil::logWarning(formatText("Retry operation after {0} seconds: retryCount={1}", cooldown, retryCount));

        const Detail::PromiseCore promise;
        // If the task is destroyed without running, the promise goes with it and the future stays
        // pending.
        delayHook()(cooldown, [self = shared_from_this(), promise] {
            try {
                promise.completeWith(self->attempt());
            } catch (...) {
                // The caller must not wait for ever, and the scheduler still reports the failure.
                promise.complete(Outcome::failed(std::current_exception()));
                throw;
            }
        });
        return promise.future();
    }

    std::function<FutureCore()> futureFn;
    std::optional<int> maxRetryCount;
    float baseRetryCooldown;
    int retryCount = 0;
    std::vector<std::exception_ptr> exceptions;
};

}  // namespace

void FutureRetryHelper::setDelayHook(DelayHook hook) {
    delayHook() = std::move(hook);
}

FutureCore Detail::retry(std::function<FutureCore()> futureFn, std::optional<int> maxRetryCount,
                         float baseRetryCooldown) {
    if (maxRetryCount.value_or(0) < 0)
        throw ArgumentOutOfRangeException("The number of retries must not be negative.");
    const float base = std::max(FutureRetryHelper::minBaseRetryCooldown, baseRetryCooldown);
    return std::make_shared<RetryRun>(std::move(futureFn), maxRetryCount, base)->attempt();
}

}  // namespace ZuEngine
