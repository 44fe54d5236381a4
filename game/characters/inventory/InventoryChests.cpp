// Opening chests: the accessories that they hold are drawn, merged and granted.

#include "game/characters/gacha/GachaController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/world/rewards/Reward.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {

Validation<std::vector<std::shared_ptr<const AccessoryReward>>> InventoryController::openChest(ChestTier tier) {
    using Result = Validation<std::vector<std::shared_ptr<const AccessoryReward>>>;
    // Asked before the draw, so that without a chest nothing is drawn at all.
    if (getStackableAmount(ChestItem::genKey(tier)) < 1)
        return Result::failure(LocalizedException::NotEnoughQuantity());
    const ChestInfo* chest = ChestInfoManager::instance().tryGetValue(tier);
    if (!chest)
        return Result::failure(LocalizedException::InvalidOperation());

    // The same accessory drawn again adds to the first draw, in the place of that.
    std::vector<std::shared_ptr<const AccessoryReward>> merged;
    // An exception from the draw or the merging becomes a failed result, at a point where the
    // chest is still held.
    try {
        for (const std::shared_ptr<const AccessoryReward>& drawn :
             GachaController::instance().drawRewardsAs<AccessoryReward>(*chest->getReward())) {
            // Rewards are shared and const, so a repeat replaces the earlier entry with a new sum.
            // Draws of 2 A, 1 B and 3 A give 5 A, then 1 B.
            const auto same = std::ranges::find(merged, drawn->id, &AccessoryReward::id);
            if (same == merged.end())
                merged.push_back(drawn);
            else
                *same = std::make_shared<AccessoryReward>(drawn->id, (*same)->amount + drawn->amount);
        }
    } catch (...) {
        return Result::failure(std::current_exception());
    }

    // Between draw and grant: if the chest cannot be taken, no accessory is handed out.
    if (const auto used = consumeStackable(ChestItem(tier, 1)); used.hasException())
        return Result::failure(used.exception());
    std::vector<Validation<RewardPtr>> granted;
    // A failed grant does not stop the ones after it; the results are judged together at the end.
    for (const std::shared_ptr<const AccessoryReward>& reward : merged)
        granted.push_back(RewardDispatcher::dispatch(reward, false));
    // On success the caller gets the merged accessories, not what the dispatcher returned.
    return Validations::batch(granted).map([&](const std::vector<RewardPtr>&) { return merged; });
}

}  // namespace Kestin::Orvale
