#pragma once

#include "zustage/concurrent/scheduler/SchedulerFactory.h"
#include "zustage/concurrent/scheduler/StageScheduler.h"

namespace ZuStage {

class GameClock;

/// Gives a scheduler its shared instance: `FrameTimeScheduler::Shared().addTask(0.5, ...)`.
template <class Self>
struct SharedScheduler {
    static Self& Shared() { return SchedulerFactory::shared<Self>(); }
};

/// Scaled game seconds.
class FrameTimeScheduler final : public StageTimeScheduler, public SharedScheduler<FrameTimeScheduler> {
public:
    double currentTime() const override;

private:
    void onUpdate() override { step(); }
};

/// Scaled game seconds, stepped after every component's update.
class LateFrameScheduler final : public StageTimeScheduler, public SharedScheduler<LateFrameScheduler> {
public:
    double currentTime() const override;

private:
    void onLateUpdate() override { step(); }
};

/// Seconds of frames, whatever the time scale.
class UnscaledFrameTimeScheduler final : public StageTimeScheduler, public SharedScheduler<UnscaledFrameTimeScheduler> {
public:
    double currentTime() const override;

private:
    void onUpdate() override { step(); }
};

/// Seconds of fixed steps, stepped at each.
class PhysicsTimeScheduler final : public StageTimeScheduler, public SharedScheduler<PhysicsTimeScheduler> {
public:
    double currentTime() const override;

private:
    void onFixedUpdate() override { step(); }
};

/// Seconds of a game clock, from 0. Without a clock its time stands still.
class GameClockScheduler final : public StageTimeScheduler {
public:
    /// The clock must outlive the scheduler, as the shared and the named clocks do.
    void setClock(const GameClock* newClock) { clock = newClock; }
    double currentTime() const override { return elapsed; }

private:
    void onUpdate() override;

    const GameClock* clock = nullptr;
    double elapsed = 0;
};

/// Frames.
class FrameNumberScheduler final : public StageScheduler<std::int64_t, int>,
                                   public SharedScheduler<FrameNumberScheduler> {
public:
    std::int64_t currentTime() const override;

private:
    void onUpdate() override { step(); }
};

/// The device's clock, which runs on while the player is away and which the player can set.
class DateTimeScheduler final : public StageScheduler<ZuEngine::DateTime, float>,
                                public SharedScheduler<DateTimeScheduler> {
public:
    ZuEngine::DateTime currentTime() const override;

private:
    void onUpdate() override { step(); }
};

/// Server time. Its tasks wait while the clock is not synchronised, so the device's clock cannot hurry them.
class SynchronizedScheduler final : public StageScheduler<ZuEngine::DateTime, double>,
                                    public SharedScheduler<SynchronizedScheduler> {
public:
    ZuEngine::DateTime currentTime() const override;

private:
    void onUpdate() override;
};

namespace NextFrame {

ZuEngine::TaskCancelAction execute(std::function<void()> action, int frameDelay = 1);

}

}  // namespace ZuStage
