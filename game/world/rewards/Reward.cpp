/*
 * Turns rewards into text: titles and descriptions for the player, and a compact encoded form. The
 * base class builds the description from title and amount through overridable methods, so a reward
 * type replaces just the part that differs. Agent souls carry one number whose meaning depends on
 * their type, and the accessors here guard which reading is allowed.
 */
#include "game/world/rewards/Reward.h"

#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "zuengine/foundation/numbers/NumberText.h"

#include <fmt/ranges.h>

#include <array>

namespace Kestin::Orvale {

using namespace LocalizationResolver;

namespace {

// Rejects undefined enum values first; otherwise they would pass for general souls.
bool isSpecific(SoulType type) {
    if (!isEnumDefined(type))
        throw ArgumentOutOfRangeException("soulType");
    return type == SoulType::Specific;
}

}  // namespace

std::string IReward::localizedTitle() const {
    return title().toString();
}

std::string IReward::localizedDescription() const {
    return formatText("{0}, x{1}", localizedTitle(), getLocalizedAmount());
}

// Amounts beyond the range of int are capped, so 3,000,000,000 reads as 2,147,483,647.
// CurrencyReward overrides this, since its amounts grow far larger.
std::string IReward::getLocalizedAmount() const {
    return toText(saturateTo<int>(getAmount()));
}

// Writes the type and then the fields in the order of fields(): values 7 and 3 give the type
// followed by (7,3). Changing that order changes the text. The array needs at least one field.
std::string IReward::encode() const {
    const auto join = [](const auto&... fields) {
        return fmt::to_string(fmt::join(std::array{toText(fields)...}, ","));
    };
    return formatText("{0}({1})", type(),
                      visitReward(*this, [&](const auto& reward) { return std::apply(join, reward.fields()); }));
}

Value CurrencyReward::title() const {
    return currencyTypeName(currencyType);
}

std::string CurrencyReward::getLocalizedAmount() const {
    return BigIntegerExtension::toDisplayString(amount);
}

std::string CurrencyReward::toString() const {
    return CurrencyHelper::toRichTextSprite(currencyType) + getLocalizedAmount();
}

Value TokenReward::title() const {
    return tokenTypeName(tokenType);
}

std::string TokenReward::toString() const {
    return CurrencyHelper::toRichTextSprite(tokenType) + getLocalizedAmount();
}

Value CharacterReward::title() const {
    return characterName(characterType, id);
}

Value BoostReward::title() const {
    return boostName(multiplier, duration);
}

Value InstantCashReward::title() const {
    return instantCashName(duration);
}

Value AgentSoulReward::title() const {
    return agentSoulName(soulType, content);
}

// `content` is an agent's index in a specific soul and a rarity in a general one. This and
// rarity() each throw for the other kind, so that the two are not mixed up.
int AgentSoulReward::index() const {
    return isSpecific(soulType) ? content
                                : throw NotSupportedException("Agent Index not defined in General Agent Soul");
}

int AgentSoulReward::rarity() const {
    return isSpecific(soulType) ? throw NotSupportedException("Agent Rarity not defined in Specific Agent Soul")
                                : content;
}

// Works for both kinds: a specific soul takes the rarity from its agent's table row.
int AgentSoulReward::displayRarity() const {
    return isSpecific(soulType) ? AgentInfoManager::instance().get(content, 0).rarity : content;
}

Value ChestReward::title() const {
    return chestName(tier);
}

Value AccessoryReward::title() const {
    return info().name;
}

const AccessoryInfo& AccessoryReward::info() const {
    return AccessoryInfoManager::instance().at(id);
}

Value SubscriptionReward::title() const {
    return subscriptionName(subscriptionType);
}

// Replaces the "title, x1" form of the base class with a text of its own.
std::string SubscriptionReward::localizedDescription() const {
    return localizedSubscriptionDescription(subscriptionType);
}

Value DailyRewardReward::title() const {
    return dailyRewardName(dailyRewardType);
}

std::string DailyRewardReward::localizedDescription() const {
    return localizedDailyRewardDescription(dailyRewardType);
}

Value NonConsumableReward::title() const {
    return nonConsumableName(id);
}

std::string NonConsumableReward::localizedDescription() const {
    return localizedNonConsumableDescripton(id);
}

}  // namespace Kestin::Orvale
