/*
 * Turns the callbacks of the ad mediation into futures. One promise each stands for
 * initialization, the wait for a loaded ad and the ad on show. Initialization starts the first
 * load; a loaded ad can be shown, and hiding it settles the request and loads the next, while a
 * failed load is tried again after a growing delay. The reward callback only stores its result,
 * which the hidden callback then hands to the caller.
 */
#include "game/persistence/ads/ZuAppLovin.h"

#include "game/persistence/statistics/StatisticController.h"
#include "game/shop/products/ShopController.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/services/Service.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {
namespace {

const Setting<std::string> sdkKey("adMediationKey", "", "the key of the ad mediation");

IAdMediation& mediation() {
    return Service<IAdMediation>::get();
}

// The stored choice is looked at first: a 1 gives HasConsent whatever the configuration says.
// Without it, the country code "US" gives NoConsent even where the dialog state is DoesNotApply.
ConsentState consentUnder(const IAdMediation::Configuration& configuration) {
    using enum IAdMediation::ConsentDialogState;
    if (Preferences::getInt(AdService::GDPR_CONSENT_KEY) == 1)
        return ConsentState::HasConsent;
    if (configuration.consentDialogState == Applies || configuration.countryCode == "US")
        return ConsentState::NoConsent;
    return configuration.consentDialogState == DoesNotApply ? ConsentState::NotApplicable : ConsentState::Unknown;
}

}  // namespace

ZuAppLovin::ZuAppLovin(bool createDebugger) {
    mediation().setListener(this);
    mediation().setCreativeDebuggerEnabled(createDebugger);
}

ZuAppLovin::~ZuAppLovin() {
    // The mediation was given a plain pointer to this object, so it has to be cleared before the
    // object goes.
    mediation().setListener(nullptr);
}

void ZuAppLovin::init(const std::string& id, bool debug) {
    // The promise doubles as the mark that init has run: a second call changes nothing, and the
    // first unit id stays.
    if (initPromise)
        return;
    initPromise.emplace();
    adUnitId = id;
    mediation().startNetwork(0, nullptr);
    mediation().initialize(sdkKey.value(), {id});
    mediation().setVerboseLogging(debug);
    if (debug)
        initPromise->future().onSuccess([] { mediation().showDebuggers(); });
    mediation().startNetwork(1, [debug](const std::string& adapterStates) {
        if (debug)
            Logging::log("Ad adapters: " + adapterStates);
    });
}

Future<bool> ZuAppLovin::ShowRewardedAd(const std::string& placement) {
    // A purchase of No_Ads earns the reward at once, before readiness is checked and without
    // touching a pending request.
    if (ShopController::instance().getProductPurchasedCount("No_Ads") > 0) {
        Logging::log("Player has purchased no ads, Rewarded Ad Success");
        return Futures::sTrue();
    }
    if (!isAdReady()) {
        Logging::log(formatText("{0}, {1}", mediation().isInitialized(), mediation().isRewardedAdReady(adUnitId)));
        return Futures::failure(LocalizedException("Message_ErrorNoAds"));
    }

    // Only one show can be pending. An earlier one still open is rejected here, so its caller gets
    // an answer before its promise is replaced.
    if (const auto earlier = std::exchange(rewardPromise, std::nullopt))
        earlier->reject("Expired Ads Request");
    const auto result = ThreadUtil::currentThreadResolve(rewardPromise.emplace().future());
    currentPlacement = placement;
    // Without this, a reward left from the previous ad would make this one count as earned even if
    // it were closed early.
    cachedResult.reset();
    ZuMobileUtil::instance().requestAppTrackingConsent().onSuccess(
        [unitId = adUnitId] { mediation().showRewardedAd(unitId); });
    return result.map([](const std::optional<AdInfo>& reward) { return reward.has_value(); });
}

Future<bool> ZuAppLovin::getRewardedAdLoadingProgress() {
    if (isAdReady())
        return Futures::sTrue();
    // Callers that wait at the same time share one promise, and a single load completes them all.
    // A failed load leaves it pending for the retry.
    if (!rewardLoadingPromise)
        rewardLoadingPromise.emplace();
    return ThreadUtil::currentThreadResolve(rewardLoadingPromise->future());
}

Future<bool> ZuAppLovin::ShowInterstitialAd() {
    return Futures::failure(NotImplementedException());
}

Future<bool> ZuAppLovin::ShowOfferwall(const std::string&) {
    return Futures::failure(NotSupportedException("Offerwall not supported in Applovin Sdk"));
}

void ZuAppLovin::SetAppTracking(bool track) {
    mediation().setHasUserConsent(track);
}

void ZuAppLovin::setConsent(bool hasConsent) {
    mediation().setHasUserConsent(hasConsent);
    // The first load starts here, once the SDK has reported that it is initialized.
    mediation().loadRewardedAd(adUnitId);
}

void ZuAppLovin::setDontSell(bool dontSell) {
    mediation().setDoNotSell(dontSell);
}

bool ZuAppLovin::isAdReady() const {
    return mediation().isInitialized() && mediation().isRewardedAdReady(adUnitId);
}

void ZuAppLovin::onSdkInitialized(const IAdMediation::Configuration& configuration) {
    if (!initPromise || initPromise->isCompleted())
        return Logging::logWarning("AdService Init Callback without Promise");
    setConsent(true);
    setDontSell(true);
    initPromise->resolve(consentUnder(configuration));
}

void ZuAppLovin::onRewardedAdLoaded(const std::string& unitId) {
    if (unitId != adUnitId)
        return;
    retryAttempt = 0;
    // Taken out of the member before it is resolved, so that a later wait starts with a fresh
    // promise, not a completed one.
    if (const auto waiting = std::exchange(rewardLoadingPromise, std::nullopt))
        waiting->resolve(true);
}

void ZuAppLovin::onRewardedAdLoadFailed(const std::string& unitId, const std::string& error) {
    Logging::logError("Load ad error: " + error);
    // The delay doubles with each failure in a row: 2, 4, 8, 16 and 32, then 64 from the sixth on.
    // A successful load sets the count back to 0, so the next failure waits 2 again.
    retryAttempt = std::min(retryAttempt + 1, 6);
    UnscaledFrameTimeScheduler::Shared().addTask(1 << retryAttempt, [unitId] { mediation().loadRewardedAd(unitId); });
}

void ZuAppLovin::onRewardReceived(const std::string& unitId, const std::string& reward) {
    Logging::log(formatText("Receive Ad:{0} Reward: {1}", unitId, reward));
    // Only remembers the reward; the caller hears of it when the ad is hidden. A reward for
    // another unit, or with no request open, is logged and dropped.
    if (unitId == adUnitId && rewardPromise)
        cachedResult = AdInfo{Clock::utcNow(), std::exchange(currentPlacement, {})};
}

void ZuAppLovin::onRewardedAdHidden(const std::string& unitId) {
    if (unitId != adUnitId)
        return;
    if (const auto request = std::exchange(rewardPromise, std::nullopt)) {
        // Still empty if no reward came while the ad was up, which the caller of ShowRewardedAd
        // sees as false.
        request->resolve(cachedResult);
        StatisticController::instance().addAdWatch();
    }
    mediation().loadRewardedAd(adUnitId);
}

}  // namespace Kestin::Orvale
