#pragma once

#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/foundation/pools/IObjectPool.h"

#include <functional>
#include <memory>

namespace ZuEngine::Detail {

/// A pooled one-shot task of a Scheduler.
class SchedulerTask final : public ISchedulerTask, public IPoolObject {
public:
    /// Arms the task and gives it a new number, so that the handles of its earlier uses no longer reach it.
    int newTask(std::function<void()> action);

    void dispatch();
    void cancel(int taskId) override;
    void clear() override;

private:
    std::function<void()> callback;  // empty once run or cancelled
    int taskNumber = 0;
};

/// What the handle of a repetition cancels, whichever occurrence is pending.
class RepeatingTask final : public ISchedulerTask {
public:
    void setCancelAction(TaskCancelAction pending) { cancelAction = std::move(pending); }
    bool canceled() const { return ended; }

    void cancel(int) override {
        ended = true;
        cancelAction.dispatch();
    }

private:
    TaskCancelAction cancelAction;
    bool ended = false;
};

}  // namespace ZuEngine::Detail
