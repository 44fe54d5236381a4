#include "game/flow/entry/OutsideServices.h"

#include "zuengine/concurrent/Futures.h"

namespace Kestin::Orvale::OutsideServices {

void startAnalytics(bool /*debug*/) {}

void stopAnalytics() {}

void start() {}

Future<> startStore() {
    return Futures::failure("There is no store.");
}

void scheduleReminders() {}

void cancelReminders() {}

}  // namespace Kestin::Orvale::OutsideServices
