#include "game/persistence/ads/AdService.h"

#include "game/flow/entry/ClientMain.h"
#include "game/persistence/ads/ZuAppLovin.h"
#include "game/persistence/save/AutoSaveController.h"
#include "platform/device/Settings.h"

namespace Kestin::Orvale::AdService {
namespace {

const Setting<std::string> adUnit("rewardedAdUnit", "", "the identifier of the rewarded ads' unit");

std::shared_ptr<IAdService>& current() {
    static auto& service = *new std::shared_ptr<IAdService>;
    return service;
}

IAdService& service() {
    if (!current())
        current() = std::make_shared<ZuAppLovin>(ClientMain::debug());
    return *current();
}

void saveSoon() {
    AutoSaveController::instance().SaveSoon();
}

/// The service in place, and a save within seconds of every reward that an ad earned, as of a purchase: the player
/// watched for it, and a crash must not ask them to watch again. Here, so that no feature need remember it.
class RewardsSaved final : public IAdService {
public:
    void init(const std::string& id, bool debug) override { service().init(id, debug); }

    Future<bool> ShowRewardedAd(const std::string& placement) override {
        const Future<bool> watched = service().ShowRewardedAd(placement);
        watched.onSuccessCheck(true, saveSoon);
        return watched;
    }
    Future<bool> getRewardedAdLoadingProgress() override { return service().getRewardedAdLoadingProgress(); }

    Future<bool> ShowInterstitialAd() override { return service().ShowInterstitialAd(); }
    Future<bool> ShowOfferwall(const std::string& offer) override { return service().ShowOfferwall(offer); }
    void SetOfferwallRewardAction(OfferwallRewardAction action) override {
        service().SetOfferwallRewardAction([action = std::move(action)](const std::string& offer, int amount) {
            action(offer, amount);
            saveSoon();
        });
    }
    void SetAppTracking(bool track) override { service().SetAppTracking(track); }
};

}  // namespace

const std::string& rewardedAdUnit() {
    return adUnit.value();
}

IAdService& instance() {
    static auto& saving = *new RewardsSaved;
    return saving;
}

void setAdService(std::shared_ptr<IAdService> service) {
    current() = std::move(service);
}

}  // namespace Kestin::Orvale::AdService
