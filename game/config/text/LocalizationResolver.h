#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/containers/LocalizedText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

struct ProductInfo;
struct WorldInfo;

/// The names of items, rewards, products and durations, in the current language. Durations are in seconds.
namespace LocalizationResolver {

std::string localizedCurrencyType(CurrencyType type);
std::string localizedTokenType(TokenType type);
std::string localizedChest(ChestTier tier);
std::string localizedSubscription(SubscriptionType type);
std::string localizedSubscriptionDescription(SubscriptionType type);
std::string localizedDailyReward(DailyRewardType type);
std::string localizedDailyRewardDescription(DailyRewardType type);
std::string localizedNonConsumable(std::string_view productId);
std::string localizedNonConsumableDescripton(std::string_view productId);

/// A bundle has a name of its own; any other product goes by its reward's.
std::string localizeTitle(const ProductInfo& product);

/// `index` is the rarity of a general soul, or the agent of a specific one.
std::string localizeAgentSoul(SoulType type, int index);
/// Empty for an id that has no row.
std::string localizeCharacter(CharacterType type, const std::string& id);
std::string localizeBoost(int multiplier, int duration);
std::string localizeInstantCash(int duration);

/// In its largest unit, rounded down.
std::string localizeDuration(int duration);

// The same names as the keys of their texts, or as a key's text with its parts: written into an element's property,
// they follow a change of language.

LocalizationKey currencyTypeName(CurrencyType type);
LocalizationKey tokenTypeName(TokenType type);
/// Where a ticket is spent: the first gacha of the table that asks for it before anything else, and the world that
/// opens that gacha while `isOpen` says that the player has yet to open it. None for a token that no gacha asks for
/// first, such as gems.
std::optional<LocalizedText> tokenUseName(TokenType type, const std::function<bool(const WorldInfo&)>& isOpen);
LocalizationKey chestName(ChestTier tier);
LocalizationKey subscriptionName(SubscriptionType type);
LocalizationKey subscriptionDescriptionName(SubscriptionType type);
LocalizationKey dailyRewardName(DailyRewardType type);
LocalizationKey nonConsumableName(std::string_view productId);
Value agentSoulName(SoulType type, int index);
/// An empty text for an id that has no row.
Value characterName(CharacterType type, const std::string& id);
LocalizedText boostName(int multiplier, int duration);
LocalizedText instantCashName(int duration);
LocalizedText durationName(int duration);
/// As `localizeTitle`.
Value productTitle(const ProductInfo& product);

/// Of a boost or of instant cash, be it an item or a reward.
template <class Timed>
requires requires(const Timed& timed) {
    timed.duration;
}
std::string localizeDuration(const Timed& timed) {
    return localizeDuration(timed.duration);
}

}  // namespace LocalizationResolver

}  // namespace Kestin::Orvale
