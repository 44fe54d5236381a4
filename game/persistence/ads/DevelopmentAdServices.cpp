/*
 * Stands in for an ad network with answers made on the spot: one shared failure, or futures that
 * are already completed, with only the loading answer deferred by a scheduler.
 */
#include "game/persistence/ads/DevelopmentAdServices.h"

#include "game/persistence/statistics/StatisticController.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

namespace Kestin::Orvale::AdService {

Future<bool> FailureAdService::refusal() {
    return Futures::failure("Dummy Ad Service");
}

Future<bool> EditorAdService::ShowRewardedAd(const std::string&) {
    Logging::log("Editor Rewarded Ad Success");
    StatisticController::instance().addAdWatch();
    return Futures::sTrue();
}

// The task holds its own copy of the promise, so the answer still arrives after this method has
// returned.
Future<bool> EditorAdService::getRewardedAdLoadingProgress() {
    const Promise<bool> loaded;
    FrameTimeScheduler::Shared().addTask(2, [loaded] { loaded.resolve(true); });
    return loaded.future();
}

Future<bool> EditorAdService::ShowInterstitialAd() {
    Logging::log("Editor Interstitial Ad Success");
    return Futures::sTrue();
}

// Completes with false, where the other two shows complete with true.
Future<bool> EditorAdService::ShowOfferwall(const std::string&) {
    Logging::log("Editor Offerwall Ad Success");
    return Futures::sFalse();
}

}  // namespace Kestin::Orvale::AdService
