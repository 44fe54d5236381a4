/*
 * Turns a currency reward into a holding of the same type and amount.
 */
#include "game/characters/items/CurrencyItem.h"

#include "game/world/rewards/Reward.h"

namespace Kestin::Orvale {

CurrencyItem::CurrencyItem(const CurrencyReward& reward) : CurrencyItem(reward.currencyType, reward.amount) {}

}  // namespace Kestin::Orvale
