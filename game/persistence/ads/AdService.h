#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestin::Orvale {

/// Shows the ads that the player watches for a reward.
class IAdService {
public:
    using OfferwallRewardAction = std::function<void(const std::string& offer, int amount)>;

    virtual ~IAdService() = default;

    virtual void init(const std::string& id, bool debug) = 0;

    /// True if the reward was earned, false if the ad was closed early. Fails while no ad is ready.
    virtual Future<bool> ShowRewardedAd(const std::string& placement) = 0;
    /// Completes once an ad is ready.
    virtual Future<bool> getRewardedAdLoadingProgress() = 0;

    virtual Future<bool> ShowInterstitialAd() = 0;
    virtual Future<bool> ShowOfferwall(const std::string& offer) = 0;
    virtual void SetOfferwallRewardAction(OfferwallRewardAction action) = 0;
    virtual void SetAppTracking(bool track) = 0;
};

/// The game's one ad service.
namespace AdService {

inline constexpr char GDPR_CONSENT_KEY[] = "GDPR_Consent";

/// The unit that `init` wants, from the settings.
const std::string& rewardedAdUnit();

/// The service that `setAdService` put in place, which also saves soon after every reward that an ad earned.
IAdService& instance();
void setAdService(std::shared_ptr<IAdService> service);

}  // namespace AdService

}  // namespace Kestin::Orvale
