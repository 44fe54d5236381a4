/*
 * Adapts an engine scheduler, which works with absolute times, to callers who give delays. Adding
 * a task reads currentTime and stores the sum; step reads it again and passes it on to run what is
 * due. Pausing and clearing go straight to the inner scheduler.
 */
#include "zustage/concurrent/scheduler/StageScheduler.h"

#include "zuengine/concurrent/Scheduler.h"

namespace ZuStage {

using namespace ZuEngine;

// Constructor and destructor are defined here because the header only declares Scheduler, and
// unique_ptr needs the complete type to delete it.
template <class Time, class Duration>
StageScheduler<Time, Duration>::StageScheduler() : scheduler(std::make_unique<Scheduler<Time>>()) {}

template <class Time, class Duration>
StageScheduler<Time, Duration>::~StageScheduler() = default;

template <class Time, class Duration>
TaskCancelAction StageScheduler<Time, Duration>::addTask(Duration delay, std::function<void()> callback) {
    return scheduler->addTask(addDuration(currentTime(), delay), std::move(callback));
}

template <class Time, class Duration>
TaskCancelAction
StageScheduler<Time, Duration>::addTask(DateTime target,
                                        std::function<void()> callback) requires std::same_as<Time, DateTime> {
    return scheduler->addTask(target, std::move(callback));
}

template <class Time, class Duration>
TaskCancelAction StageScheduler<Time, Duration>::addRepeatingTask(Duration delay, Duration interval,
                                                                  std::function<void()> callback) {
    // The interval is added to the time of the step, not to the time that was due. A task due at
    // 10 that runs in a step at 10.3 with an interval of 2 is next due at 12.3.
    return scheduler->addRepeatingTask(addDuration(currentTime(), delay), std::move(callback),
                                       [interval](const Time& stepTime) { return addDuration(stepTime, interval); });
}

template <class Time, class Duration>
bool StageScheduler<Time, Duration>::paused() const {
    return scheduler->paused();
}

template <class Time, class Duration>
void StageScheduler<Time, Duration>::setPaused(bool paused) {
    scheduler->setPaused(paused);
}

template <class Time, class Duration>
void StageScheduler<Time, Duration>::clear() {
    scheduler->clear();
}

template <class Time, class Duration>
Time StageScheduler<Time, Duration>::addDuration(Time time, Duration duration) {
    // A DateTime takes its duration in seconds; other times take it in their own unit, such as
    // frames.
    if constexpr (std::same_as<Time, DateTime>)
        return time.addSeconds(duration);
    else
        return time + duration;
}

template <class Time, class Duration>
void StageScheduler<Time, Duration>::step() {
    scheduler->progressTime(currentTime());
}

// The member definitions are visible only here, so a new pair of types needs an instantiation here
// to link, with its extern declaration in the header.
template class StageScheduler<double>;
template class StageScheduler<std::int64_t, int>;
template class StageScheduler<DateTime, float>;
template class StageScheduler<DateTime, double>;

}  // namespace ZuStage
