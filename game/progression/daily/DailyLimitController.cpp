/*
 * Holds how many uses of each limited action are left, as a map from type to count. A load fills
 * the counters to their limits, lays the saved counts over that, and refills them if the
 * synchronized clock shows that the save is from an earlier day. From then on dayEnd refills them
 * after each local midnight. Spending goes through checkDailyLimit, and a watched ad spends its
 * use before the reward is paid.
 */
#include "game/progression/daily/DailyLimitController.h"

#include "game/config/tables/DailyLimitInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/shop/products/ShopController.h"
#include "game/world/costs/Cost.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

namespace {

// Both values go into the boost's key, so a further ad during such a boost extends it instead of
// adding a second one.
constexpr int adBoostMultiplier = 2;
constexpr int adBoostSeconds = 7200;

int limitOf(DailyLimitType type) {
    return DailyLimitInfoManager::instance().getBuffedDailyLimit(type);
}

}  // namespace

// Defined here because the tables know nothing of the shop.
int DailyLimitInfoManager::getBuffedDailyLimit(DailyLimitType type) const {
    const int limit = at(type).dailyLimit;
    if (type != DailyLimitType::BountyMission_tickets)
        return limit;
    // Each purchased expansion raises the ticket limit by one: 5 in the table and two purchases
    // make 7.
    return limit + ShopController::instance().getProductPurchasedCount(ProductID::BountyTicket_Expansion);
}

DailyLimitController& DailyLimitController::instance() {
    static auto& controller = *new DailyLimitController;
    return controller;
}

DailyLimitController::DailyLimitController() : remaining(MutableMap<DailyLimitType, int>::create()) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void DailyLimitController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    resetDailyLimits();
    // Laid over full counters, so a type that the save does not hold starts with its whole limit.
    remaining->upsertRange(profile.DailyLimit);
    onSynchronizedReg = SynchronizedTime::registerOnSynchronizeOnce([this, savedAt = profile.TimeStamp] {
        // Saved at 23:00 yesterday, the counters are refilled; saved at 08:00 today, they stay as
        // loaded.
        if (savedAt < SynchronizedTime::localStartOfDay())
            resetDailyLimits();
        dayEnd.scheduleDayEndRefresh();
    });
}

void DailyLimitController::save(ProfileData& profile) const {
    profile.DailyLimit = {remaining->begin(), remaining->end()};
}

void DailyLimitController::clearListener() {
    dayEnd.cancel();
    onSynchronizedReg = nullptr;
}

void DailyLimitController::reset() {
    remaining->clear();
}

MapPtr<DailyLimitType, int> DailyLimitController::dailyLimitMap() const {
    return remaining;
}

bool DailyLimitController::isDailyLimitMaxed(DailyLimitType type) const {
    return remaining->getOrDefault(type) >= limitOf(type);
}

Validation<bool> DailyLimitController::checkDailyLimit(DailyLimitType type) const {
    if (remaining->getOrDefault(type) <= 0)
        return Validation<bool>::failure(LocalizedException("Exception_DailyLimit_" + enumName(type)));
    return Validation<bool>::success(true);
}

Validation<bool> DailyLimitController::useDailyLimit(DailyLimitType type) {
    const auto available = checkDailyLimit(type);
    // A passed check means that the type has an entry of at least 1, so there is a count to lower
    // and it does not fall below zero.
    if (!available.hasException())
        remaining->update(type, remaining->at(type) - 1);
    return available;
}

Validation<bool> DailyLimitController::useDailyLimit(const DailyLimitCost& cost) {
    return useDailyLimit(cost.dailyLimitType);
}

Future<bool> DailyLimitController::watchAdAndUseDailyLimit(DailyLimitType type) {
    if (const auto available = checkDailyLimit(type); available.hasException())
        return available;

    return AdService::instance().ShowRewardedAd(getAdPlacementID(type)).validateWith(true, [this, type] {
        // Checks again and spends, since the last use may have gone while the ad was showing; the
        // reward depends on this second check.
        const auto used = useDailyLimit(type);
        if (!used.hasException())
            rewardAfterWatchingAd(type);
        return used;
    });
}

bool DailyLimitController::addDailyLimit(DailyLimitType type, int increment) {
    const int uses = remaining->getOrDefault(type);
    // Compares with the room left instead of the sum, so a huge increment cannot overflow. With 4
    // uses left and a limit of 5, 1 fits and 2 is refused.
    if (increment > limitOf(type) - uses)
        return false;
    remaining->upsert(type, uses + increment);
    return true;
}

void DailyLimitController::resetDailyLimits() {
    // Sets the counters rather than adding to them, so unused uses do not carry over to the next
    // day.
    for (const DailyLimitInfo* row : DailyLimitInfoManager::instance().allValues())
        remaining->upsert(row->type, limitOf(row->type));
}

std::string DailyLimitController::getAdPlacementID(DailyLimitType type) {
    switch (type) {
    case DailyLimitType::AdBoost_watchAd: return "HomeScreenAdBoost";
    case DailyLimitType::Expedition_resetListAds: return "ExpeditionRefresh";
    default: return {};
    }
}

void DailyLimitController::rewardAfterWatchingAd(DailyLimitType type) {
    switch (type) {
    case DailyLimitType::AdBoost_watchAd:
        BoostController::instance().activateBoost(adBoostMultiplier, adBoostSeconds, BoostType::AdBoost);
        break;
    case DailyLimitType::Expedition_resetListAds: ExpeditionController::instance().refreshExpeditionChoices(); break;
    case DailyLimitType::BountyMission_resetListAds:
        BountyMissionController::instance().generateAllMissionRecords();
        break;
    case DailyLimitType::BountyMission_ticketsAds: addDailyLimit(DailyLimitType::BountyMission_tickets, 1); break;
    default: LogUtil::logWarning(formatText("Ad reward of type ({0}) undeclared.", type));
    }
}

}  // namespace Kestin::Orvale
