#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace ZuStage {

class IRoutineExecutor {
public:
    virtual void execute(Platform::Routine task) = 0;

protected:
    ~IRoutineExecutor() = default;
};

/// Lets one attempt of a task ask for another.
class RetrySupport {
public:
    /// In scaled seconds from the end of this attempt.
    void requestRetry(float after) { retryWaitInterval = after; }
    /// The number of attempts before this one.
    int retryCount() const { return earlierAttempts; }

private:
    friend class RoutineExecutor;

    std::optional<float> retryWaitInterval;
    int earlierAttempts = 0;
};

/// Runs routines for code that has no component of its own. It is kept across scenes.
class RoutineExecutor final : public Platform::Component, public IRoutineExecutor {
public:
    static RoutineExecutor& instance();

    void execute(Platform::Routine task) override;
    /// `onComplete` runs in the step in which the task ends, and not at all if the task throws.
    void execute(Platform::Routine task, std::function<void()> onComplete);
    void execute(Platform::Wait task, std::function<void()> onComplete);
    static Platform::Routine executeWithCallback(Platform::Routine task, std::function<void()> onComplete);

    /// Runs attempts, without limit, until one ends without having asked for another.
    void executeWithRetry(std::function<Platform::Routine(RetrySupport&)> task);

private:
    static Platform::Routine attempts(std::function<Platform::Routine(RetrySupport&)> task);
};

}  // namespace ZuStage
