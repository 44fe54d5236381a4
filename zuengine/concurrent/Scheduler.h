#pragma once

#include "zuengine/concurrent/SchedulerTask.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/foundation/containers/Heap.h"
#include "zuengine/foundation/pools/CtorObjectPool.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZuEngine {

/// Keeps callbacks that fall due at a time of type T, and runs them when its owner steps it. It reads no clock of its
/// own. A callback may add, cancel and clear tasks, and even destroy the scheduler. Main thread only.
template <class T>
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { clear(); }

    /// While paused, a step does nothing.
    bool paused() const { return isPaused; }
    void setPaused(bool paused) { isPaused = paused; }

    /// Runs every task due at or before `currentTime`, earliest first, including those added on the way. What a task
    /// throws ends the step; the other tasks wait for the next.
    void progressTime(const T& currentTime) {
        if (isPaused)
            return;
        const auto pinned = queue;
        pinned->run(currentTime);
    }

    TaskCancelAction addTask(const T& targetTime, std::function<void()> callback) {
        return queue->add(targetTime, std::move(callback), false);
    }

    /// `nextTargetTimeFunc` is given the time of the step, so a late step shifts all later runs. A repetition runs at
    /// most once a step, and ends when its action throws.
    TaskCancelAction addRepeatingTask(const T& targetTime, std::function<void()> repeatingAction,
                                      std::function<T(const T&)> nextTargetTimeFunc) {
        const auto task = std::make_shared<Detail::RepeatingTask>();
        const auto repetition =
            std::make_shared<Repetition>(*queue, task, std::move(repeatingAction), std::move(nextTargetTimeFunc));
        repetition->arm(targetTime, false);
        return {0, task};
    }

    /// Drops every scheduled task.
    void clear() {
        const auto pinned = queue;
        pinned->clear();
    }

private:
    struct Entry {
        T targetTime;
        std::shared_ptr<Detail::SchedulerTask> task;
    };

    struct Earlier {
        bool operator()(const Entry& a, const Entry& b) const { return a.targetTime < b.targetTime; }
    };

    struct Queue {
        ~Queue() { clear(); }

        TaskCancelAction add(const T& targetTime, std::function<void()> callback, bool waitForNextStep) {
            const auto task = taskPool.pop();
            const int number = task->newTask(std::move(callback));
            if (waitForNextStep)
                heldBack.push_back({targetTime, task});
            else
                taskHeap.push({targetTime, task});
            return {number, task};
        }

        void run(const T& stepTime) {
            currentTime = stepTime;
            release();
            while (!taskHeap.empty() && !(currentTime < taskHeap.top().targetTime)) {
                const auto task = taskHeap.pop().task;
                task->dispatch();
                taskPool.push(task);
            }
        }

        void clear() {
            release();
            while (!taskHeap.empty())
                taskPool.push(taskHeap.pop().task);
        }

        void release() {
            for (Entry& entry : heldBack)
                taskHeap.push(std::move(entry));
            heldBack.clear();
        }

        Heap<Entry, Earlier> taskHeap;
        std::vector<Entry> heldBack;  // repetitions that are due again already, and would never let a step end
        CtorObjectPool<Detail::SchedulerTask> taskPool{16};
        T currentTime{};
    };

    /// Owned by its pending occurrence alone, so that cancelling releases the action's captures.
    struct Repetition : std::enable_shared_from_this<Repetition> {
        Repetition(Queue& queue, std::shared_ptr<Detail::RepeatingTask> task, std::function<void()> action,
                   std::function<T(const T&)> nextTargetTime)
            : queue(queue), task(std::move(task)), action(std::move(action)),
              nextTargetTime(std::move(nextTargetTime)) {}

        void arm(const T& targetTime, bool waitForNextStep) {
            task->setCancelAction(queue.add(
                targetTime, [self = this->shared_from_this()] { self->run(); }, waitForNextStep));
        }

        void run() {
            if (action)
                action();
            if (task->canceled())
                return;
            const T next = nextTargetTime(queue.currentTime);
            arm(next, !(queue.currentTime < next));
        }

        Queue& queue;
        std::shared_ptr<Detail::RepeatingTask> task;
        std::function<void()> action;
        std::function<T(const T&)> nextTargetTime;
    };

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    bool isPaused = false;
};

}  // namespace ZuEngine
