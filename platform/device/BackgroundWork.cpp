/*
 * A lock-protected count of jobs, where each Hold is a shared pointer whose deleter `release`
 * lowers the count that `hold` raised.
 */
#include "platform/device/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

namespace Platform::BackgroundWork {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable reachedZero;
    int held = 0;
};

Counter& counter() {
    static auto* instance = new Counter;
    return *instance;
}

void release(Counter* work) {
    std::scoped_lock lock(work->mutex);
    if (--work->held == 0)
        work->reachedZero.notify_all();
}

}  // namespace

Hold hold() {
    Counter& work = counter();
    {
        std::scoped_lock lock(work.mutex);
        ++work.held;
    }
    // If the shared pointer cannot be allocated, it calls `release` itself, so the count is never
    // left too high.
    return {&work, release};
}

bool waitUntilFinished(std::chrono::milliseconds patience) {
    Counter& work = counter();
    std::unique_lock lock(work.mutex);
    return work.reachedZero.wait_for(lock, patience, [&] { return work.held == 0; });
}

}  // namespace Platform::BackgroundWork
