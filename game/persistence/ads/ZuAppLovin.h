#pragma once

#include "game/persistence/ads/AdService.h"
#include "game/persistence/consent/ZuMobileUtil.h"
#include "platform/services/ads/IAdMediation.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/time/DateTime.h"

#include <optional>

namespace Kestin::Orvale {

/// One earned reward.
struct AdInfo {
    DateTime timestamp;
    std::string placement;
};

/// The ad service over the mediation. It keeps one rewarded ad loaded, and tries again, ever more slowly, when a load
/// fails. It offers no interstitial ads and no offerwall.
class ZuAppLovin final : public IAdService, private IAdMediation::Listener {
public:
    explicit ZuAppLovin(bool createDebugger);
    ~ZuAppLovin() override;

    void init(const std::string& id, bool debug) override;
    Future<bool> ShowRewardedAd(const std::string& placement) override;
    Future<bool> getRewardedAdLoadingProgress() override;

    Future<bool> ShowInterstitialAd() override;
    Future<bool> ShowOfferwall(const std::string& offer) override;
    void SetOfferwallRewardAction(OfferwallRewardAction) override {}

    void SetAppTracking(bool track) override;
    /// Also starts loading an ad.
    void setConsent(bool hasConsent);
    void setDontSell(bool dontSell);

private:
    void onSdkInitialized(const IAdMediation::Configuration& configuration) override;
    void onRewardedAdLoaded(const std::string& unitId) override;
    void onRewardedAdLoadFailed(const std::string& unitId, const std::string& error) override;
    void onRewardReceived(const std::string& unitId, const std::string& reward) override;
    void onRewardedAdHidden(const std::string& unitId) override;

    bool isAdReady() const;

    int retryAttempt = 0;
    std::string adUnitId;
    std::optional<Promise<ConsentState>> initPromise;
    std::optional<Promise<std::optional<AdInfo>>> rewardPromise;  // only while a request is open
    std::optional<AdInfo> cachedResult;
    std::string currentPlacement;
    std::optional<Promise<bool>> rewardLoadingPromise;  // shared by all who wait for the next ad
};

}  // namespace Kestin::Orvale
