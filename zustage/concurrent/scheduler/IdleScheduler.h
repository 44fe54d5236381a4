#pragma once

#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/core/Relay.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

#include <map>
#include <memory>
#include <optional>

namespace ZuStage {

/// Runs callbacks once the player has left the device alone for a number of unscaled seconds. Any input starts the
/// count again. Tasks are not used up: each runs once in every idle period that lasts long enough.
class IdleScheduler final : public Platform::Component,
                            public IScheduler<float>,
                            public SharedScheduler<IdleScheduler> {
public:
    /// Is told the length of every idle period that ends while its task lives.
    using IdleAction = std::function<void(float seconds)>;

    ~IdleScheduler() override { clear(); }

    ZuEngine::TaskCancelAction addTask(float delay, std::function<void()> callback) override;
    ZuEngine::TaskCancelAction addTask(float delay, std::function<void()> callback, IdleAction onIdleAction);
    ZuEngine::TaskCancelAction addRepeatingTask(float delay, float interval, std::function<void()> callback) override;
    ZuEngine::TaskCancelAction addRepeatingTask(float delay, float interval, std::function<void()> callback,
                                                IdleAction onIdleAction);

    /// While paused no time is counted and input is not looked at.
    bool paused() const override { return isPaused; }
    void setPaused(bool paused) override { isPaused = paused; }
    void clear() override;

private:
    class SchedulerTask;
    class RepeatingTask;
    using TaskList = std::multimap<float, std::shared_ptr<SchedulerTask>>;  // by idle time, then by age

    void onUpdate() override;
    void progressTasks();
    void addNode(float targetTime, const std::shared_ptr<SchedulerTask>& task);

    TaskList taskList;
    TaskList::iterator pointer = taskList.end();  // the next task to consider in this idle period
    bool pointerIsRunning = false;
    ZuEngine::Relay<> queuedRelay;  // tasks added behind the pointer, which run at the next idle frame
    ZuEngine::SmartEvent<float> rescheduleEvent;
    float timer = 0;  // -1 from an interruption until the next idle frame
    bool isPaused = false;
};

}  // namespace ZuStage
