/*
 * Sends a reward to the controller that keeps its kind and then tells listeners what was granted.
 * Checks and grants both test the reward's class in turn, and a kind without a branch of its own
 * goes to the inventory when granted and counts as valid when checked. The list overloads apply
 * the single ones to the elements in order. dispatch() does not consult isValid(), so a caller
 * that cares has to ask before granting.
 */
#include "game/world/rewards/RewardDispatcher.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/GachaInfo.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/shop/products/ShopController.h"
#include "zuengine/events/SmartEvent.h"

namespace Kestin::Orvale::RewardDispatcher {

namespace {

SmartEvent<RewardPtr, bool>& enqueued() {
    // Built on first use and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto& event = *new SmartEvent<RewardPtr, bool>;
    return event;
}

Validation<> grant(const RewardPtr& reward) {
    if (!reward)
        return Validation<>::failure(ArgumentOutOfRangeException("reward"));
    if (const auto* accessory = reward->as<AccessoryReward>())
        return AccessoryController::instance().addAccessory(*accessory);
    if (const auto* subscription = reward->as<SubscriptionReward>())
        return ShopController::instance().giveSubscription(*subscription);
    if (const auto* calendar = reward->as<DailyRewardReward>())
        return DailyRewardController::instance().addDailyRewardQuota(*calendar);
    if (const auto* product = reward->as<NonConsumableReward>())
        return ShopController::instance().giveNonConsumable(*product);
    // Has to come before the last line, which would otherwise hand the pool itself to the
    // inventory.
    if (reward->as<GachaReward>())
        return Validation<>::failure(NotSupportedException("Cannot Dispatch Gacha Reward"));
    return InventoryController::instance().dispatchReward(reward);
}

}  // namespace

bool isValid(const RewardPtr& reward) {
    if (!reward)
        throw ArgumentOutOfRangeException("reward");
    if (const auto* character = reward->as<CharacterReward>())
        return InventoryController::instance().isValid(*character);
    if (const auto* subscription = reward->as<SubscriptionReward>())
        return !ShopController::instance().isSubscribing(subscription->subscriptionType);
    // Valid only while the purchase count is 0, since owning the product once is owning it for
    // good.
    if (const auto* product = reward->as<NonConsumableReward>())
        return ShopController::instance().getProductPurchasedCount(product->id) < 1;
    if (const auto* pool = reward->as<GachaReward>())
        return GachaPoolInfoManager::instance().containsKey(pool->gachaPoolId);
    return true;
}

bool isValid(const std::vector<RewardPtr>& rewards) {
    // An empty list is valid. Each reward is judged alone against the present state, so two copies
    // of one subscription can both pass.
    return std::ranges::all_of(rewards, [](const RewardPtr& reward) { return isValid(reward); });
}

const Event<RewardPtr, bool>& onEnqueued() {
    return enqueued();
}

Validation<RewardPtr> dispatch(const RewardPtr& given, bool enqueuePopup, bool firstPurchaseBonus) {
    const RewardPtr reward = given;  // a listener may replace the caller's pointer
    // A null reward ends here as a failure, so the code below can dereference it. Nothing is
    // queued or collected for a failed grant.
    if (const Validation<> granted = grant(reward); granted.hasException())
        return Validation<RewardPtr>::failure(granted.exception());

    if (enqueuePopup)
        enqueued().fire(reward, firstPurchaseBonus);
    // After the queuing, so that the popup shows a subscription before its first delivery.
    if (const auto* subscription = reward->as<SubscriptionReward>())
        ShopController::instance().collectSubscription(subscription->subscriptionType);
    return Validation<RewardPtr>::success(reward);
}

Validation<std::vector<RewardPtr>> dispatch(const std::vector<RewardPtr>& rewards, bool enqueuePopup,
                                            bool firstPurchaseBonus) {
    std::vector<Validation<RewardPtr>> grants;
    // Walks a copy, because a listener called during a grant may change the caller's list and
    // invalidate its iterators.
    for (const RewardPtr& reward : std::vector(rewards))
        grants.push_back(dispatch(reward, enqueuePopup, firstPurchaseBonus));
    return Validations::batch(grants);
}

}  // namespace Kestin::Orvale::RewardDispatcher
