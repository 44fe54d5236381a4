#include "game/flow/entry/OutsideServices.h"

#include "zuengine/concurrent/Futures.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale::OutsideServices {

void startAnalytics(bool /*debug*/) {}

void stopAnalytics() {}

void start() {}

Future<> startStore() {
    return Futures::failure("There is no store.");
}

void scheduleReminders() {}

void cancelReminders() {}

bool requireSynchronization() {
    return false;
}

Future<> synchronizeServerTime() {
    SynchronizedTime::setInitialized(true);
    return Futures::failure("There is no time server.");
}

}  // namespace Kestin::Orvale::OutsideServices
