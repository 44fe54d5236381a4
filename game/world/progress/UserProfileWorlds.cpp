// UserProfileController: unlocking worlds, and each world's account of idle cash.

#include "game/config/tables/WorldInfo.h"
#include "game/persistence/ads/AdService.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

// A failed payment returns before anything is granted or changed. The table may name no reward,
// hence the test for null.
Validation<bool> UserProfileController::unlockWorld(const std::string& mapID) {
    const WorldRecordPtr world = getWorldRecord(mapID);
    if (world->unlocked)
        return Validation<bool>::failure(LocalizedException::InvalidOperation());

    const RewardPtr& reward = world->info().getUnlockReward();
    const Validation<bool> payment = CostHandler::consume(world->info().getUnlockCost());
    if (payment.hasException())
        return payment;
    if (reward)
        RewardDispatcher::dispatch(reward, false);
    worldRecordSet->update(mapID, [](WorldRecord& record) {
        record.unlocked = true;
        // Both moments get the same time, so the world's first absence starts at its unlocking and
        // not at the minimum date.
        record.lastIdleCashUpdate = record.lastCollected = SynchronizedTime::now();
    });
    return payment;
}

void UserProfileController::gainWorldIdleCash(const std::string& mapID, const BigInteger& gain) {
    worldRecordSet->update(mapID, [&](WorldRecord& record) { record.earn(gain, SynchronizedTime::now()); });
}

// Empties the account and starts a new absence at the present moment. collectIdleCash() relies on
// it after each successful payout.
void UserProfileController::startAccumulateIdleCash(const std::string& mapID) {
    if (!worldRecordSet->ContainsKey(mapID))
        return;
    worldRecordSet->update(mapID, [](WorldRecord& record) {
        record.savedIdleCash = 0;
        record.watchedDoubling = 0;
        record.lastIdleCashUpdate = record.lastCollected = SynchronizedTime::now();
    });
}

void UserProfileController::stopWatchingWorld(const std::string& mapID) {
    if (worldRecordSet->ContainsKey(mapID))
        worldRecordSet->update(mapID, [](WorldRecord& record) { record.stopWatching(SynchronizedTime::now()); });
}

// Writes only a changed amount, so repeated calls with the same one cause no update.
void UserProfileController::setWatchedDoubling(const std::string& mapID, const BigInteger& amount) {
    if (worldRecordSet->ContainsKey(mapID) && worldRecordSet->at(mapID)->watchedDoubling != amount)
        worldRecordSet->update(mapID, [&](WorldRecord& record) { record.watchedDoubling = amount; });
}

// The multiplier applies to the saved cash alone and `extra` is added as it is: 1000 saved, a
// multiplier of 2 and 500 extra pay 2500. The account is emptied only after the payout succeeded;
// otherwise the cash stays and can be collected later.
Validation<RewardPtr> UserProfileController::collectIdleCash(const std::string& mapID, float multiplier,
                                                             const BigInteger& extra) {
    const WorldRecordPtr world = worldRecordSet->at(mapID);
    const BigInteger amount = BigInteger(BigIntFloat(world->savedIdleCash) * multiplier) + extra;
    const Validation<RewardPtr> grant =
        RewardDispatcher::dispatch(std::make_shared<CurrencyReward>(world->currencyType(), amount), false);
    if (!grant.hasException()) {
        startAccumulateIdleCash(world->mapID);
        cashCollected.fire();
    }
    return grant;
}

Future<bool>
UserProfileController::collectAllWorldIdleCashWithAd(const std::string& currentMap, float multiplier,
                                                     std::function<void(const std::vector<RewardPtr>&)> collected) {
    // Runs when the ad is over, possibly long after the call, so everything but `this` is captured
    // by value.
    const auto collectAll = [this, currentMap, multiplier, collected = std::move(collected)] {
        std::vector<RewardPtr> paid;
        // A copy of the list, because each collection updates the set.
        for (const WorldRecordPtr& world : worldRecordSet->Values().toList()) {
            if (!world->unlocked || world->mapID == currentMap)
                continue;
            // Decides only what is reported. An unlocked world with nothing saved is collected
            // too, which restarts its absence, but it adds no entry to `paid`.
            const bool saved = world->savedIdleCash > 0;
            if (const Validation<RewardPtr> grant = collectIdleCash(world->mapID, multiplier);
                saved && !grant.hasException())
                paid.push_back(grant.value());
        }
        if (collected)
            collected(paid);
    };
    return AdService::instance().ShowRewardedAd("WorldMapDoubleIdleCash").mapCheck(true, collectAll);
}

}  // namespace Kestin::Orvale
