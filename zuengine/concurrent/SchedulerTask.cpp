#include "zuengine/concurrent/SchedulerTask.h"

#include <utility>

namespace ZuEngine::Detail {

int SchedulerTask::newTask(std::function<void()> action) {
    callback = std::move(action);
    taskNumber = static_cast<int>(static_cast<unsigned>(taskNumber) + 1);
    return taskNumber;
}

void SchedulerTask::dispatch() {
    // Taken out, so that it survives cancelling itself.
    if (const auto running = std::exchange(callback, nullptr))
        running();
}

void SchedulerTask::cancel(int taskId) {
    if (taskId == taskNumber)
        clear();
}

void SchedulerTask::clear() {
    // Dies outside the task, since its captures may cancel this task once more.
    const auto dropped = std::exchange(callback, nullptr);
}

}  // namespace ZuEngine::Detail
