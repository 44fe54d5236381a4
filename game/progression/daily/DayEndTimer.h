#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/TaskCancelAction.h"

#include <functional>
#include <utility>

namespace Kestin::Orvale {

/// Calls back just after every local midnight. It runs on server time, so the device's clock cannot hurry it, and
/// several midnights that pass at once are one call.
class DayEndTimer {
public:
    explicit DayEndTimer(std::function<void()> onDayEndRefresh) : onDayEndRefresh(std::move(onDayEndRefresh)) {}
    DayEndTimer(const DayEndTimer&) = delete;
    ~DayEndTimer() { cancel(); }

    /// Starts the timer, or aims it anew.
    void scheduleDayEndRefresh();
    void cancel() { dayEndCancelAction.dispatch(); }

private:
    std::function<void()> onDayEndRefresh;
    TaskCancelAction dayEndCancelAction;
};

}  // namespace Kestin::Orvale
