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

bool isSpecific(SoulType type) {
    if (!isEnumDefined(type))
        throw ArgumentOutOfRangeException("soulType");
    return type == SoulType::Specific;
}

}  // namespace

std::string IReward::localizedDescription() const {
    return formatText("{0}, x{1}", localizedTitle(), getLocalizedAmount());
}

std::string IReward::getLocalizedAmount() const {
    return toText(saturateTo<int>(getAmount()));
}

std::string IReward::encode() const {
    const auto join = [](const auto&... fields) {
        return fmt::to_string(fmt::join(std::array{toText(fields)...}, ","));
    };
    return formatText("{0}({1})", type(),
                      visitReward(*this, [&](const auto& reward) { return std::apply(join, reward.fields()); }));
}

std::string CurrencyReward::localizedTitle() const {
    return localizedCurrencyType(currencyType);
}

std::string CurrencyReward::getLocalizedAmount() const {
    return BigIntegerExtension::toDisplayString(amount);
}

std::string CurrencyReward::toString() const {
    return CurrencyHelper::toRichTextSprite(currencyType) + getLocalizedAmount();
}

std::string TokenReward::localizedTitle() const {
    return localizedTokenType(tokenType);
}

std::string TokenReward::toString() const {
    return CurrencyHelper::toRichTextSprite(tokenType) + getLocalizedAmount();
}

std::string CharacterReward::localizedTitle() const {
    return localizeCharacter(characterType, id);
}

std::string BoostReward::localizedTitle() const {
    return localizeBoost(multiplier, duration);
}

std::string InstantCashReward::localizedTitle() const {
    return localizeInstantCash(duration);
}

std::string AgentSoulReward::localizedTitle() const {
    return localizeAgentSoul(soulType, content);
}

int AgentSoulReward::index() const {
    return isSpecific(soulType) ? content
                                : throw NotSupportedException("Agent Index not defined in General Agent Soul");
}

int AgentSoulReward::rarity() const {
    return isSpecific(soulType) ? throw NotSupportedException("Agent Rarity not defined in Specific Agent Soul")
                                : content;
}

int AgentSoulReward::displayRarity() const {
    return isSpecific(soulType) ? AgentInfoManager::instance().get(content, 0).rarity : content;
}

std::string ChestReward::localizedTitle() const {
    return localizedChest(tier);
}

std::string AccessoryReward::localizedTitle() const {
    return info().name.toString();
}

const AccessoryInfo& AccessoryReward::info() const {
    return AccessoryInfoManager::instance().at(id);
}

std::string SubscriptionReward::localizedTitle() const {
    return localizedSubscription(subscriptionType);
}

std::string SubscriptionReward::localizedDescription() const {
    return localizedSubscriptionDescription(subscriptionType);
}

std::string DailyRewardReward::localizedTitle() const {
    return localizedDailyReward(dailyRewardType);
}

std::string DailyRewardReward::localizedDescription() const {
    return localizedDailyRewardDescription(dailyRewardType);
}

std::string NonConsumableReward::localizedTitle() const {
    return localizedNonConsumable(id);
}

std::string NonConsumableReward::localizedDescription() const {
    return localizedNonConsumableDescripton(id);
}

}  // namespace Kestin::Orvale
