// Subscriptions: their start, daily goods and expiry.
#include "game/config/tables/ProductInfo.h"
#include "game/shop/products/ShopController.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Picks.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

// Called once from the constructor. The records are keyed by their type, so there is at most one
// of each. `closestExpiry` is a live view of them: sorted by expiry, with the type settling ties
// so that two records ending at the same moment keep a fixed order, and cut to the first.
void ShopController::createSubscriptionViews() {
    subscriptions = RecordSet<SubscriptionType, SubscriptionRecord>::create(&SubscriptionRecord::type);
    closestExpiry = subscriptions->values() |
                    sortBy([](const SubscriptionPtr& record) { return record->expiryTime(); },
                           [](const SubscriptionPtr& record) { return record->type; }) |
                    takeFirst();
}

// Needs the synchronised clock. Records that ran out while the game was closed are left out, and
// so drop out of the next save.
void ShopController::setupSubscriptionRecord(const std::vector<SubscriptionPtr>& records) {
    for (const SubscriptionPtr& record : records) {
        if (record->isActive()) {
            subscriptions->upsert(record);
            setSubscriptionScheduler(*record);
        }
    }
}

MapPtr<SubscriptionType, SubscriptionPtr> ShopController::subscriptionMap() const {
    return subscriptions;
}

// Having a record is not enough: one that has ended stays in the set until its task or the day's
// end removes it.
bool ShopController::isSubscribing(SubscriptionType type) const {
    const SubscriptionPtr record = subscriptions->getOrDefault(type);
    return record && record->isActive();
}

// A running subscription is refused rather than extended. One that has ended but is not yet
// removed does not block a new start, as `upsert` replaces it under the same type.
Validation<bool> ShopController::giveSubscription(const SubscriptionReward& reward) {
    if (isSubscribing(reward.subscriptionType))
        return Validation<bool>::failure(Claims::invalidRewards());

    const auto record = std::make_shared<const SubscriptionRecord>(reward.subscriptionType, reward.duration);
    subscriptions->upsert(record);
    // Replaces the expiry task of any earlier record of this type.
    setSubscriptionScheduler(*record);
    return Validation<bool>::success(true);
}

Validation<std::vector<RewardPtr>> ShopController::collectSubscription(SubscriptionType type) {
    using Result = Validation<std::vector<RewardPtr>>;
    // Also guards the `at` below, which expects a record of this type.
    if (!isSubscribing(type))
        return Result::failure(Claims::productNotOwned());
    const SubscriptionPtr subscription = subscriptions->at(type);
    if (subscription->isCollectedToday())
        return Result::failure(Claims::productNotReady());

    // The goods are granted before the day is marked as collected, so a failed grant leaves
    // `lastCollected` alone and the player can try again the same day.
    const Result granted = RewardDispatcher::dispatch(subscription->info().getRewards(), true);
    if (!granted.hasException())
        subscriptions->update(type, [](SubscriptionRecord& record) { record.lastCollected = SynchronizedTime::now(); });
    return granted;
}

// Keeps one expiry task for each type. The old one is cancelled first; for a type seen for the
// first time, `operator[]` supplies an empty action to dispatch.
void ShopController::setSubscriptionScheduler(const SubscriptionRecord& record) {
    TaskCancelAction& task = expiryTasks[record.type];
    task.dispatch();
    // Half a second is added so that the expiry has passed when the record is examined. A record
    // that expires at 12:00:00 is looked at from 12:00:00.5.
    if (record.isActive())
        task = SynchronizedScheduler::Shared().addTask(record.expiryTime().addSeconds(0.5),
                                                       [this, type = record.type] { refreshSubscription(type); });
}

// Looks the record up again instead of relying on what was true when the task was set: the type
// may be gone, or may have been started anew since.
void ShopController::refreshSubscription(SubscriptionType type) {
    const SubscriptionPtr record = subscriptions->getOrDefault(type);
    if (record && record->isEnded())
        subscriptions->remove(type);
}

// Goes through all types at the day's end, whether or not they have a task, and removes those that
// have ended.
void ShopController::onDayEndRefresh() {
    for (const SubscriptionType type : enumValues<SubscriptionType>())
        refreshSubscription(type);
}

}  // namespace Kestin::Orvale
