#pragma once

#include "game/persistence/ads/AdService.h"

// Two ad services for trying out a screen's two outcomes: put one in place with AdService::setAdService.
namespace Kestin::Orvale::AdService {

class WithoutMediation : public IAdService {
public:
    void init(const std::string&, bool) override {}
    void SetOfferwallRewardAction(OfferwallRewardAction) override {}
    void SetAppTracking(bool) override {}
};

/// Every request fails.
class FailureAdService final : public WithoutMediation {
public:
    Future<bool> ShowRewardedAd(const std::string&) override { return refusal(); }
    Future<bool> getRewardedAdLoadingProgress() override { return refusal(); }
    Future<bool> ShowInterstitialAd() override { return refusal(); }
    Future<bool> ShowOfferwall(const std::string&) override { return refusal(); }

private:
    static Future<bool> refusal();
};

/// Every ad counts as watched at once, and loading takes two seconds.
class EditorAdService final : public WithoutMediation {
public:
    Future<bool> ShowRewardedAd(const std::string& placement) override;
    Future<bool> getRewardedAdLoadingProgress() override;
    Future<bool> ShowInterstitialAd() override;
    Future<bool> ShowOfferwall(const std::string& offer) override;
};

}  // namespace Kestin::Orvale::AdService
