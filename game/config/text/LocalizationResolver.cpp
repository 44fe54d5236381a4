/*
 * Builds the localized names of items from their types, ids and amounts. The functions ending in
 * Name return a key or a text with arguments, which can be resolved later; those starting with
 * localize return a finished string in the language current at the call, mostly by resolving the
 * matching name. Keys are assembled from patterns, so the localization table needs a row for each
 * value that is passed in. A lookup of where a token is spent also goes through the gacha groups
 * and their worlds.
 */
#include "game/config/text/LocalizationResolver.h"

#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"

#include <algorithm>

namespace Kestin::Orvale::LocalizationResolver {

namespace {

// Fills in the pattern and resolves the key at once, for texts that have no matching Name
// function.
template <class... Parts>
std::string lookUp(std::string_view keyPattern, const Parts&... parts) {
    return LocalizationInfoManager::instance().getString(formatText(keyPattern, parts...));
}

}  // namespace

std::string localizedCurrencyType(CurrencyType type) {
    return currencyTypeName(type).localized();
}

std::string localizedTokenType(TokenType type) {
    return tokenTypeName(type).localized();
}

std::string localizedChest(ChestTier tier) {
    return chestName(tier).localized();
}

std::string localizedSubscription(SubscriptionType type) {
    return subscriptionName(type).localized();
}

std::string localizedSubscriptionDescription(SubscriptionType type) {
    return subscriptionDescriptionName(type).localized();
}

std::string localizedDailyReward(DailyRewardType type) {
    return dailyRewardName(type).localized();
}

std::string localizedDailyRewardDescription(DailyRewardType type) {
    // The key is that of dailyRewardName with "_Description" added; the two patterns have to be
    // changed together.
    return lookUp("Item_DailyReward_{0}_Description", type);
}

std::string localizedNonConsumable(std::string_view productId) {
    return nonConsumableName(productId).localized();
}

std::string localizedNonConsumableDescripton(std::string_view productId) {
    return lookUp("Item_{0}_Description", productId);
}

std::string localizeTitle(const ProductInfo& product) {
    return productTitle(product).toString();
}

std::string localizeAgentSoul(SoulType type, int index) {
    return agentSoulName(type, index).toString();
}

std::string localizeCharacter(CharacterType type, const std::string& id) {
    return characterName(type, id).toString();
}

// The duration is in seconds, unlike the minutes in BoostInfo: a boost of 120 minutes has to be
// passed as 7200.
std::string localizeBoost(int multiplier, int duration) {
    return boostName(multiplier, duration).toString();
}

std::string localizeInstantCash(int duration) {
    return instantCashName(duration).toString();
}

std::string localizeDuration(int duration) {
    return durationName(duration).toString();
}

LocalizationKey currencyTypeName(CurrencyType type) {
    return LocalizationKey(formatText("Item_Currency_{0}", type));
}

LocalizationKey tokenTypeName(TokenType type) {
    return LocalizationKey(formatText("Item_Token_{0}", type));
}

LocalizationKey chestName(ChestTier tier) {
    return LocalizationKey(formatText("Item_Chest_{0}", tier));
}

LocalizationKey subscriptionName(SubscriptionType type) {
    return LocalizationKey(formatText("Item_Subscription_{0}", type));
}

LocalizationKey subscriptionDescriptionName(SubscriptionType type) {
    // Built on the name's key, so a change to that pattern carries over to the description.
    return LocalizationKey(subscriptionName(type).key + "_Description");
}

LocalizationKey dailyRewardName(DailyRewardType type) {
    return LocalizationKey(formatText("Item_DailyReward_{0}", type));
}

LocalizationKey nonConsumableName(std::string_view productId) {
    return LocalizationKey(formatText("Item_{0}", productId));
}

// A general soul has its index in the key, so index 2 reads "Item_AgentSoul_General_2". A specific
// soul shares one key for all agents and takes the agent's name as its argument.
Value agentSoulName(SoulType type, int index) {
    switch (type) {
    case SoulType::General: return LocalizationKey(formatText("Item_AgentSoul_General_{0}", index));
    case SoulType::Specific:
        return LocalizedText("Item_AgentSoul_Specific", AgentInfoManager::instance().get(index, 0).displayName);
    }
    // Reached only by a type that the switch does not list.
    throw ArgumentOutOfRangeException("type");
}

Value characterName(CharacterType type, const std::string& id) {
    const BaseCharacterInfo* character = CharacterInfoResolver::getCharacterInfo(type, id);
    // An unknown character gives an empty text, not an error. Both branches are wrapped in Value
    // to give the conditional a single type.
    return character ? Value(character->displayName) : Value(std::string());
}

LocalizedText boostName(int multiplier, int duration) {
    // The duration is passed as a text of its own, nested in the boost's.
    return LocalizedText("Item_Boost", multiplier, durationName(duration));
}

LocalizedText instantCashName(int duration) {
    return LocalizedText("Item_InstantCash", durationName(duration));
}

LocalizedText durationName(int duration) {
    // Seconds per unit, and they must stay in descending order, because the first unit that fits
    // is taken.
    static constexpr std::pair<const char*, int> units[]{{"Dd", 86400}, {"Hh", 3600}, {"Mm", 60}};
    for (const auto& [format, seconds] : units) {
        // Shows one unit only, and the division drops the rest: 5400 gives 1 hour and 90 gives 1
        // minute. Anything below 60, zero included, falls through to the seconds.
        if (duration >= seconds)
            return LocalizedText(std::string("TimerFormat_") + format, duration / seconds);
    }
    return LocalizedText("TimerFormat_Ss", duration);
}

// The first group with a draw that takes the token decides the answer, even if its world is closed
// and a later group's is open. The order of the groups therefore matters.
std::optional<LocalizedText> tokenUseName(TokenType type, const std::function<bool(const WorldInfo&)>& isOpen) {
    const auto takesToken = [type](const GachaGroupRowInfo& row) {
        const GachaInfo* draw = GachaInfoManager::instance().get(row.gachaId);
        // Only the ticket that a draw asks for first: the gems that stand in for it are spent everywhere.
        if (!draw || draw->getCosts().empty())
            return false;
        // Null if the first cost is of another kind, and the draw then does not count.
        const auto* tickets = draw->getCosts().front()->as<TokenCost>();
        return tickets && tickets->tokenType == type;
    };
    for (const GachaGroupInfo* group : GachaGroupInfoManager::instance().allValues()) {
        if (!std::ranges::any_of(group->gachas, takesToken))
            continue;
        // A group without an unlock world is treated as open, and isOpen is not called for it.
        const WorldInfo* world =
            group->unlockWorldId.empty() ? nullptr : WorldInfoManager::instance().get(group->unlockWorldId);
        if (!world || isOpen(*world))
            return LocalizedText("Item_Token_UsedAt", group->displayName);
        // The world's id and name are passed along, so that the text can say what has to be
        // unlocked first.
        return LocalizedText("Item_Token_UsedAtLater", group->displayName, world->worldID, world->displayName);
    }
    // No group has a draw that asks for this token first.
    return std::nullopt;
}

Value productTitle(const ProductInfo& product) {
    // A bundle has a name of its own under its product id. Any other product is called after its
    // first reward, so it must have at least one, or elementAt throws.
    return product.isBundle() ? Value(LocalizationKey(formatText("Item_{0}", product.productId)))
                              : elementAt(product.getRewards(), 0)->title();
}

}  // namespace Kestin::Orvale::LocalizationResolver
