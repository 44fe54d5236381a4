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

    /// Holds the lock throughout, so what a task submits runs in the same drain and what another thread submits waits
    /// for the next; a task must therefore never wait for a thread that submits. A task that throws ends the drain.
    void run();

private:
    std::recursive_mutex lock;
    std::deque<std::function<void()>> taskQueue;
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
