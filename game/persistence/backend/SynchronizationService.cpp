/*
 * Keeps the game clock in step with the backend's time. A login or a caller starts
 * synchronizeServerTime, which asks the backend if the last answer is stale and otherwise hands
 * back the cached future.
 */
#include "game/persistence/backend/SynchronizationService.h"

#include "game/persistence/backend/PlayFabController.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {
namespace {

constexpr double minutesUntilStale = 15;

}  // namespace

SynchronizationService& SynchronizationService::instance() {
    static auto& service = *new SynchronizationService;
    return service;
}

// The callback may keep this, because instance() never deletes the service.
SynchronizationService::SynchronizationService()
    : onLoginEventReg(PlayFabController::instance().onLoginEvent().registerOnce([this] { synchronizeServerTime(); })) {}

bool SynchronizationService::requireSynchronization() const {
    const DateTime now = Clock::utcNow();
    // After an answer at 12:00, 12:15 is still fresh and 12:16 is stale. 11:59 needs its own test,
    // as a negative difference never exceeds the limit.
    return !cache || now < lastSyncTime || now - lastSyncTime > TimeSpan::fromMinutes(minutesUntilStale);
}

Future<DateTime> SynchronizationService::synchronizeServerTime() {
    if (!requireSynchronization())
        return cache;

    SynchronizedTime::setInitialized(false);
    cache = PlayFabController::instance().getTime().andThen([this](const Validation<DateTime>& serverTime) {
        // A failure leaves lastSyncTime alone, so staleness is still measured from the last
        // success.
        if (serverTime.hasException())
            return SynchronizedTime::setInitialized(true);
        // First, so that a listener of the clock that asks for the time does not start another request.
        lastSyncTime = Clock::utcNow();
        SynchronizedTime::synchronize(serverTime.value());
    });
    return cache;
}

}  // namespace Kestin::Orvale
