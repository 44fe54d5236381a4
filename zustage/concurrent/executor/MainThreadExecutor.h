#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace ZuStage {

/// A queue that any thread fills and one thread drains.
class Executor {
public:
    void submit(std::function<void()> task);

    /// Runs what was queued when it began, and what those tasks submit from the draining thread; what other threads
    /// submit meanwhile waits for the next drain. The tasks run outside the lock, so a task may wait for a thread
    /// that submits. A task that throws ends the drain, and the tasks after it stay first in the queue.
    void run();

private:
    using Task = std::function<void()>;

    std::mutex lock;  // held for no longer than a push or a swap
    std::deque<Task> taskQueue;
    std::deque<Task> draining;  // touched only by the thread that drains
};

/// The one way back from other threads: what they post runs on the main thread, once a frame.
class MainThreadExecutor final : public Platform::Component {
public:
    /// Also gives the library, which knows no frames, its main thread and its timer for retries.
    static void create();
    /// Null before create.
    static MainThreadExecutor* instance();

    void submit(std::function<void()> action) { executor->submit(std::move(action)); }

private:
    void onUpdate() override { executor->run(); }

    std::shared_ptr<Executor> executor = std::make_shared<Executor>();  // a thread may still post after the quit
};

}  // namespace ZuStage
