/*
 * Counts idle time frame by frame and walks a list of tasks sorted by the idle time they need.
 * `pointer` marks how far the walk has come in this idle period; input sends it back to the start,
 * so the same tasks run again next time. Tasks added behind it go through queuedRelay instead. A
 * repetition is built from ordinary tasks, each of which adds a later one when it runs.
 */
#include "zustage/concurrent/scheduler/IdleScheduler.h"

#include "platform/device/Input.h"
#include "platform/scene/Time.h"

namespace ZuStage {

using namespace ZuEngine;

class IdleScheduler::SchedulerTask final : public ISchedulerTask {
public:
    SchedulerTask(std::function<void()> callback, Registration reg)
        : callback(std::move(callback)), reg(std::move(reg)) {}

    bool isCanceled() const { return canceled; }

    void dispatch() const {
        // The copy keeps the function alive while it runs, since a callback may cancel its own
        // task and so empty `callback`.
        if (const auto pinned = callback)
            pinned();
    }

    void cancel(int) override {
        canceled = true;
        callback = nullptr;
        reg = nullptr;
    }

private:
    std::function<void()> callback;
    Registration reg;
    bool canceled = false;
};

/// Every run adds one more occurrence beyond the latest, and all of them stay for the later idle periods.
class IdleScheduler::RepeatingTask final : public ISchedulerTask, public std::enable_shared_from_this<RepeatingTask> {
public:
    RepeatingTask(IdleScheduler& scheduler, float interval, std::function<void()> callback)
        : scheduler(scheduler), interval(interval), callback(std::move(callback)) {}

    void addOccurrence(float targetTime, IdleAction onIdleAction) {
        latestTargetTime = targetTime;
        cancelActionList.push_back(scheduler.addTask(
            targetTime, [self = shared_from_this()] { self->run(); }, std::move(onIdleAction)));
    }

    // The flag is set before the occurrences are cancelled, so a callback that cancels its own
    // repetition also stops `run` from adding another. Emptying the list breaks the cycle of
    // ownership between the two.
    void cancel(int) override {
        canceled = true;
        for (TaskCancelAction& occurrence : std::exchange(cancelActionList, {}))
            occurrence.dispatch();
    }

private:
    void run() {
        if (callback)
            callback();
        // After an occurrence at 5 with an interval of 2, the next is at 7. A time that the count
        // has already reached is not added, so an interval of 0 cannot keep one frame looping.
        // Later occurrences carry no idle action, or it would be told of the same idle period
        // several times.
        if (const float next = latestTargetTime + interval; !canceled && next > scheduler.timer)
            addOccurrence(next, nullptr);
    }

    IdleScheduler& scheduler;
    float interval;
    std::function<void()> callback;
    std::vector<TaskCancelAction> cancelActionList;
    float latestTargetTime = 0;
    bool canceled = false;
};

TaskCancelAction IdleScheduler::addTask(float delay, std::function<void()> callback) {
    return addTask(delay, std::move(callback), nullptr);
}

TaskCancelAction IdleScheduler::addTask(float delay, std::function<void()> callback, IdleAction onIdleAction) {
    const auto task = std::make_shared<SchedulerTask>(
        std::move(callback), onIdleAction ? rescheduleEvent.register_(std::move(onIdleAction)) : nullptr);
    addNode(delay, task);
    return {0, task};
}

TaskCancelAction IdleScheduler::addRepeatingTask(float delay, float interval, std::function<void()> callback) {
    return addRepeatingTask(delay, interval, std::move(callback), nullptr);
}

TaskCancelAction IdleScheduler::addRepeatingTask(float delay, float interval, std::function<void()> callback,
                                                 IdleAction onIdleAction) {
    const auto task = std::make_shared<RepeatingTask>(*this, interval, std::move(callback));
    task->addOccurrence(delay, std::move(onIdleAction));
    return {0, task};
}

// The list is emptied before the tasks are cancelled, and `pointer` must be set again because its
// old value belongs to the dropped list. Resetting pointerIsRunning tells a walk under way to
// stop.
void IdleScheduler::clear() {
    const TaskList dropped = std::exchange(taskList, {});
    pointer = taskList.end();
    pointerIsRunning = false;
    queuedRelay.removeAll();
    rescheduleEvent.clear();
    for (const auto& [targetTime, task] : dropped)
        task->cancel(0);  // a repetition and its occurrences hold each other until then
}

// With tasks at 5 and 10, a count of 7 and `pointer` at 10, a task for 6 or 8 lands right before
// `pointer` and becomes the next to consider. One for 3 lands before 5, so it is queued for the
// next idle frame. One for 12 is reached in turn. While a callback runs, `pointer` must stay on
// its task, so earlier ones are queued.
void IdleScheduler::addNode(float targetTime, const std::shared_ptr<SchedulerTask>& task) {
    const auto node = taskList.emplace(targetTime, task);
    if (std::next(node) == pointer && !pointerIsRunning)
        pointer = node;
    else if (pointer == taskList.end() || targetTime < pointer->first)
        queuedRelay.addOnce([task] { task->dispatch(); });
}

void IdleScheduler::onUpdate() {
    if (isPaused)
        return;
    pointerIsRunning = false;  // left set by a callback that threw, which now runs again
    if (!Platform::Input::anyKey()) {
        timer = std::max(timer, 0.f) + Platform::Time::unscaledDeltaTime();
        queuedRelay.dispatch();
        progressTasks();
    } else if (timer > 0) {
        // The walk will meet the queued tasks again from the start, so leaving them in the relay
        // would run them early.
        pointer = taskList.begin();
        queuedRelay.removeAll();
        // The count becomes -1 before the listeners hear of it, so input that goes on does not
        // report the period again.
        rescheduleEvent.fire(std::exchange(timer, -1));
    }
}

void IdleScheduler::progressTasks() {
    while (pointer != taskList.end()) {
        // A copy, so the task outlives its removal from the list, here or by a callback that
        // clears the scheduler.
        const auto [targetTime, task] = *pointer;
        if (task->isCanceled()) {
            pointer = taskList.erase(pointer);
            continue;
        }
        if (timer < targetTime)
            return;

        pointerIsRunning = true;
        task->dispatch();
        if (!std::exchange(pointerIsRunning, false))  // the callback cleared the scheduler
            return;
        ++pointer;
    }
}

}  // namespace ZuStage
