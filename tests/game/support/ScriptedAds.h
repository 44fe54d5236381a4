#pragma once

#include "game/persistence/ads/AdService.h"
#include "zuengine/concurrent/Futures.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

/// An ad service whose every ad ends as the test says. A pending answer is an ad that is still running.
struct ScriptedAds final : IAdService {
    static std::shared_ptr<ScriptedAds> install() {
        auto ads = std::make_shared<ScriptedAds>();
        AdService::setAdService(ads);
        return ads;
    }

    Future<bool> ShowRewardedAd(const std::string& placement) override {
        placements.push_back(placement);
        return answer;
    }

    void init(const std::string&, bool) override {}
    Future<bool> getRewardedAdLoadingProgress() override { return Futures::sTrue(); }
    Future<bool> ShowInterstitialAd() override { return answer; }
    Future<bool> ShowOfferwall(const std::string&) override { return answer; }
    void SetOfferwallRewardAction(OfferwallRewardAction action) override { offerwallReward = std::move(action); }
    void SetAppTracking(bool) override {}

    Future<bool> answer = Futures::sTrue();
    std::vector<std::string> placements;    // of the rewarded ads that were asked for
    OfferwallRewardAction offerwallReward;  // what the game pays for a completed offer
};

}  // namespace Kestin::Orvale
