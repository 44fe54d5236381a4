#include "game/persistence/ads/AdService.h"

#include "game/flow/entry/ClientMain.h"
#include "game/persistence/ads/ZuAppLovin.h"
#include "platform/device/Settings.h"

namespace Kestin::Orvale::AdService {
namespace {

const Setting<std::string> adUnit("rewardedAdUnit", "", "the identifier of the rewarded ads' unit");

std::shared_ptr<IAdService>& current() {
    static auto& service = *new std::shared_ptr<IAdService>;
    return service;
}

}  // namespace

const std::string& rewardedAdUnit() {
    return adUnit.value();
}

IAdService& instance() {
    if (!current())
        current() = std::make_shared<ZuAppLovin>(ClientMain::debug());
    return *current();
}

void setAdService(std::shared_ptr<IAdService> service) {
    current() = std::move(service);
}

}  // namespace Kestin::Orvale::AdService
