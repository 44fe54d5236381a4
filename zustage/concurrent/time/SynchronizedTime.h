#pragma once

#include "zuengine/events/Registration.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <cstdint>
#include <functional>

/// The clock of every reset, expiry and idle earning: the device's clock, corrected by its difference to the server's
/// at the last synchronisation. It jumps when either does, backwards too. Main thread only.
namespace ZuStage::SynchronizedTime {

ZuEngine::DateTime now();
ZuEngine::DateTime convertToServerTime(ZuEngine::DateTime localTime);

// Synchronising. An attempt clears `initialized`, and ends by synchronising or, if it failed, by setting it again.

void synchronize(ZuEngine::DateTime serverUTCTime);
/// In milliseconds since 1970.
void synchronize(std::int64_t serverUnixTimestamp);
/// The latest attempt succeeded.
bool isSync();
/// The latest attempt has ended, even if it failed.
bool initialized();
void setInitialized(bool initialized);

/// Runs the action at the end of every attempt, and also at once if one has ended.
ZuEngine::Registration registerOnSynchronize(std::function<void()> action);
/// Runs the action once: now if an attempt has ended, and then there is no registration; else when one does. Within
/// `holdOnceActions`, "now" waits for its end.
ZuEngine::Registration registerOnSynchronizeOnce(std::function<void()> action);

/// Runs `body` holding back the once-actions that an ended attempt would run at once, and afterwards runs those still
/// registered, in their order. A load of many parts so meets a clock that is already there as it meets one that comes
/// after it: once every part is in place and watching the others.
void holdOnceActions(const std::function<void()>& body);

// Spans

/// Includes the start and not the end.
bool isBetween(ZuEngine::DateTime serverStartTime, ZuEngine::DateTime serverEndTime);
bool isActive(const ITimed& timed);
ZuEngine::TimeSpan timeSince(ZuEngine::DateTime serverTime);
ZuEngine::TimeSpan timeUntil(ZuEngine::DateTime serverTime);

// The calendar, in UTC unless the name says otherwise

ZuEngine::DateTime startOfDay();
ZuEngine::DateTime endOfDay();
ZuEngine::DateTime localStartOfDay();
ZuEngine::DateTime localEndOfDay();
/// Days count from 0 for Sunday. Neither of these is ever today, whatever the hour.
ZuEngine::DateTime getNextDayOfWeek(int targetDayOfWeek, int targetUTCHour, int targetUTCMin, int targetUTCSec);
/// A day that the month lacks runs on into the month after.
ZuEngine::DateTime getNextDayOfMonth(int targetDayOfMonth, int targetUTCHour, int targetUTCMin, int targetUTCSec);

}  // namespace ZuStage::SynchronizedTime
