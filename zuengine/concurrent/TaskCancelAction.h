#pragma once

#include <memory>
#include <utility>

namespace ZuEngine {

/// What a TaskCancelAction cancels.
class ISchedulerTask {
public:
    virtual ~ISchedulerTask() = default;

    virtual void cancel(int taskId) = 0;
};

/// The cancel handle that every scheduler returns. Dropping it cancels nothing, and it may outlive both its task and
/// its scheduler.
class TaskCancelAction {
public:
    TaskCancelAction() = default;
    TaskCancelAction(int taskNumber, std::shared_ptr<ISchedulerTask> task)
        : taskNumber(taskNumber), task(std::move(task)) {}

    /// Cancels the task, unless it has run or been dropped, and forgets it.
    void dispatch() {
        // Cleared first: the cancelled callback may have been the last owner of whatever holds this handle.
        if (const TaskCancelAction taken = std::exchange(*this, {}); taken.task)
            taken.task->cancel(taken.taskNumber);
    }

    /// Forgets the task without cancelling it.
    void clear() { *this = {}; }

private:
    int taskNumber = 0;  // tells a pooled task's present use from its earlier ones
    std::shared_ptr<ISchedulerTask> task;
};

}  // namespace ZuEngine
