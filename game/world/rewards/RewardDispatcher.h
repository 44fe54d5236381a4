#pragma once

#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The one way to grant: features ask here, and each kind of reward is handed to the controller that keeps it.
namespace Kestin::Orvale::RewardDispatcher {

// Reward texts, such as "Boost(2,30m,1)". A text that cannot be read throws.

RewardPtr decodeReward(std::string_view text);
std::vector<RewardPtr> decodeRewards(const std::vector<std::string>& texts);

template <class Reward>
std::shared_ptr<const Reward> decodeRewardAs(std::string_view text) {
    return rewardAs<Reward>(decodeReward(text));
}

// Checking and combining

/// The reward can be granted now.
bool isValid(const RewardPtr& reward);
bool isValid(const std::vector<RewardPtr>& rewards);

/// False if either is null.
bool equal(const RewardPtr& a, const RewardPtr& b);

/// The sum of two rewards in the same currency or token. Anything else throws ArgumentException.
RewardPtr collapse(const RewardPtr& a, const RewardPtr& b);
/// Null for an empty list.
RewardPtr collapse(const std::vector<RewardPtr>& rewards);

template <class Reward>
std::shared_ptr<const Reward> collapse(const std::vector<RewardPtr>& rewards) {
    return rewardAs<Reward>(collapse(rewards));
}

/// One reward for each thing in the list, with the amounts of the same thing added up (two "Gems x10" are one "Gems
/// x20"), in the order that each thing first comes. Kinds without an amount, such as characters, stay one each.
std::vector<RewardPtr> sumAlike(const std::vector<RewardPtr>& rewards);

/// A copy with its amount scaled and truncated. A kind without an amount stays as it is.
RewardPtr multiply(const RewardPtr& reward, float factor);

// Granting. `enqueuePopup` queues what was granted for the received-items popup, which the caller then shows;
// `firstPurchaseBonus` has its card say that it is the bonus of a first purchase.

Validation<RewardPtr> dispatch(const RewardPtr& reward, bool enqueuePopup, bool firstPurchaseBonus = false);
/// A failure does not stop the later grants; the first one is the result.
Validation<std::vector<RewardPtr>> dispatch(const std::vector<RewardPtr>& rewards, bool enqueuePopup,
                                            bool firstPurchaseBonus = false);
/// Feeds the queue of that popup: the reward, and whether it is a first purchase's bonus.
const Event<RewardPtr, bool>& onEnqueued();

// Loot tables

/// Every reward that one draw can end in, with its chance. Pools within pools are flattened.
std::vector<std::pair<RewardPtr, double>> getLootTable(const GachaReward& gachaReward);
void appendLootTable(const RewardPtr& reward, std::vector<std::pair<RewardPtr, double>>& table, double probability);

}  // namespace Kestin::Orvale::RewardDispatcher
