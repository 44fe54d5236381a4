/*
 * Compares the times of a span, read anew on each call, with the synchronized server clock, so an
 * answer can change back when that clock jumps.
 */
#include "zustage/concurrent/time/ITimed.h"

#include "zustage/concurrent/time/SynchronizedTime.h"

namespace ZuStage {

bool ITimed::isActive() const {
    return SynchronizedTime::isActive(*this);
}

bool ITimed::isStarted() const {
    return startTime() < SynchronizedTime::now();
}

bool ITimed::isEnded() const {
    return expiryTime() < SynchronizedTime::now();
}

double ITimed::remainingSeconds() const {
    return SynchronizedTime::timeUntil(expiryTime()).totalSeconds();
}

bool ICooldownTimed::isCooldown() const {
    // The expiry itself already counts as cooldown and the cooldown's end does not: with 10 and 15
    // it holds from 10 until just before 15.
    return SynchronizedTime::isBetween(expiryTime(), cooldownEndTime());
}

bool ICooldownTimed::isCooldownEnded() const {
    return cooldownEndTime() < SynchronizedTime::now();
}

double ICooldownTimed::remainingCooldownSeconds() const {
    return SynchronizedTime::timeUntil(cooldownEndTime()).totalSeconds();
}

}  // namespace ZuStage
