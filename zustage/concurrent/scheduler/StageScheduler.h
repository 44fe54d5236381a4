#pragma once

#include "platform/scene/Component.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/scheduler/IScheduler.h"

#include <cstdint>
#include <memory>

namespace ZuEngine {
template <class T>
class Scheduler;
}

namespace ZuStage {

/// A component that steps a scheduler on one time base. A delay counts from the moment of the call, and a
/// repetition's interval from the step that ran it.
template <class Time, class Duration = Time>
class StageScheduler : public Platform::Component, public IScheduler<Duration> {
public:
    ~StageScheduler() override;

    ZuEngine::TaskCancelAction addTask(Duration delay, std::function<void()> callback) override;
    ZuEngine::TaskCancelAction addRepeatingTask(Duration delay, Duration interval,
                                                std::function<void()> callback) override;
    /// At a moment instead of after a delay.
    ZuEngine::TaskCancelAction addTask(ZuEngine::DateTime target,
                                       std::function<void()> callback) requires std::same_as<Time, ZuEngine::DateTime>;

    bool paused() const override;
    void setPaused(bool paused) override;
    void clear() override;

    virtual Time currentTime() const = 0;
    static Time addDuration(Time time, Duration duration);

protected:
    StageScheduler();

    /// Runs the tasks that are due.
    void step();

private:
    std::unique_ptr<ZuEngine::Scheduler<Time>> scheduler;
};

/// In seconds.
using StageTimeScheduler = StageScheduler<double>;

extern template class StageScheduler<double>;
extern template class StageScheduler<std::int64_t, int>;
extern template class StageScheduler<ZuEngine::DateTime, float>;
extern template class StageScheduler<ZuEngine::DateTime, double>;

}  // namespace ZuStage
