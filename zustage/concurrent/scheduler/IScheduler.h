#pragma once

#include "zuengine/concurrent/TaskCancelAction.h"

#include <functional>

namespace ZuStage {

template <class Duration = void>
class IScheduler;

/// What can be done to any scheduler, whatever it counts in.
template <>
class IScheduler<void> {
public:
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;
    /// Drops every task.
    virtual void clear() = 0;

protected:
    ~IScheduler() = default;
};

/// Runs callbacks after a delay. Dropping a task's handle cancels nothing, so callbacks capture by value.
template <class Duration>
class IScheduler : public IScheduler<> {
public:
    virtual ZuEngine::TaskCancelAction addTask(Duration delay, std::function<void()> callback) = 0;
    virtual ZuEngine::TaskCancelAction addRepeatingTask(Duration delay, Duration interval,
                                                        std::function<void()> callback) = 0;

protected:
    ~IScheduler() = default;
};

}  // namespace ZuStage
