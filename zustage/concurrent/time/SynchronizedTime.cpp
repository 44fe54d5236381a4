/*
 * Keeps server time as a single offset to the device clock: synchronize measures it, and now, on
 * which the spans and the calendar are built, subtracts it. When setInitialized ends an attempt,
 * it runs the registered actions first and then, unless a hold is in place, the once-actions that
 * were held back.
 */
#include "zustage/concurrent/time/SynchronizedTime.h"

#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/time/Clock.h"

namespace ZuStage::SynchronizedTime {

using namespace ZuEngine;

namespace {

struct State {
    TimeSpan offset;  // how far the device is ahead of the server; it survives failed attempts
    bool initialized = false;
    bool isSync = false;
    SmartEvent<> onSychronizeTime;
    int holds = 0;
    SmartEvent<> heldOnce;  // the once-actions that an ended attempt would have run while a hold lived
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

}  // namespace

DateTime now() {
    return convertToServerTime(Clock::utcNow());
}

DateTime convertToServerTime(DateTime localTime) {
    return localTime - state().offset;
}

void synchronize(DateTime serverUTCTime) {
    // Device minus server: if the device shows 12:05 and the server 12:00, the offset is 5
    // minutes, which now takes off again.
    state().offset = Clock::utcNow() - serverUTCTime;
    // Set before setInitialized runs the actions, which may ask for it. A failed attempt calls
    // setInitialized(true) alone, so isSync stays false.
    state().isSync = true;
    setInitialized(true);
}

void synchronize(std::int64_t serverUnixTimestamp) {
    synchronize(DateTime::fromUnixMilliseconds(serverUnixTimestamp));
}

bool isSync() {
    return state().isSync;
}

bool initialized() {
    return state().initialized;
}

void setInitialized(bool initialized) {
    state().initialized = initialized;
    if (initialized) {
        state().onSychronizeTime.fire();
        if (state().holds == 0)
            state().heldOnce.fire();
    } else
        state().isSync = false;
}

Registration registerOnSynchronize(std::function<void()> action) {
    // Must come before the registration, which moves the action away.
    if (action && initialized())
        action();
    return state().onSychronizeTime.register_(std::move(action));
}

Registration registerOnSynchronizeOnce(std::function<void()> action) {
    if (!initialized())
        return state().onSychronizeTime.registerOnce(std::move(action));
    // The attempt is already over, so onSychronizeTime may not fire again soon; heldOnce fires
    // when the last hold ends.
    if (state().holds > 0)
        return state().heldOnce.registerOnce(std::move(action));
    if (action)
        action();
    return nullptr;
}

void holdOnceActions(const std::function<void()>& body) {
    // A count and not a flag, so that holds can nest: the inner one goes from 2 to 1 and runs
    // nothing, the outer one from 1 to 0.
    ++state().holds;
    try {
        body();
    } catch (...) {
        --state().holds;  // what it held waits for the next end of an attempt
        throw;
    }
    // An attempt that began meanwhile runs them when it ends.
    if (--state().holds == 0 && initialized())
        state().heldOnce.fire();
}

bool isBetween(DateTime serverStartTime, DateTime serverEndTime) {
    // Read once, so that both comparisons use the same moment.
    const DateTime moment = now();
    return serverStartTime <= moment && moment < serverEndTime;
}

bool isActive(const ITimed& timed) {
    return isBetween(timed.startTime(), timed.expiryTime());
}

TimeSpan timeSince(DateTime serverTime) {
    return now() - serverTime;
}

TimeSpan timeUntil(DateTime serverTime) {
    return serverTime - now();
}

DateTime startOfDay() {
    return now().date();
}

DateTime endOfDay() {
    return startOfDay().addDays(1);
}

DateTime localStartOfDay() {
    return now().localStartOfDay();
}

DateTime localEndOfDay() {
    return now().localEndOfDay();
}

DateTime getNextDayOfWeek(int targetDayOfWeek, int targetUTCHour, int targetUTCMin, int targetUTCSec) {
    const DateTime today = startOfDay();
    const int ahead = targetDayOfWeek - static_cast<int>(today.dayOfWeek());
    // Zero or less means today or a day already past. On a Wednesday (3), Monday (1) gives -2 and
    // so 5 days, and Wednesday itself gives 7.
    return today + TimeSpan(ahead > 0 ? ahead : ahead + 7, targetUTCHour, targetUTCMin, targetUTCSec);
}

DateTime getNextDayOfMonth(int targetDayOfMonth, int targetUTCHour, int targetUTCMin, int targetUTCSec) {
    DateTime from = startOfDay();
    if (from.day() >= targetDayOfMonth)
        from = from.addMonths(1);
    // The day count may be negative: on 20 March a target of 5 first moves to 20 April, and 5 - 20
    // = -15 days then lead to 5 April.
    return from + TimeSpan(targetDayOfMonth - from.day(), targetUTCHour, targetUTCMin, targetUTCSec);
}

}  // namespace ZuStage::SynchronizedTime
