#include "game/progression/daily/DayEndTimer.h"

#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

void DayEndTimer::scheduleDayEndRefresh() {
    cancel();
    // The half second puts the call safely inside the new day.
    const DateTime due = SynchronizedTime::localEndOfDay().addSeconds(0.5);
    dayEndCancelAction = SynchronizedScheduler::Shared().addTask(due, [this] {
        scheduleDayEndRefresh();
        onDayEndRefresh();
    });
}

}  // namespace Kestin::Orvale
