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

template <class... Parts>
std::string lookUp(std::string_view keyPattern, const Parts&... parts) {
    return LocalizationInfoManager::instance().getString(formatText(keyPattern, parts...));
}

}  // namespace

std::string localizedCurrencyType(CurrencyType type) {
    return lookUp("Item_Currency_{0}", type);
}

std::string localizedTokenType(TokenType type) {
    return lookUp("Item_Token_{0}", type);
}

std::string localizedTokenUse(TokenType type) {
    const auto takesToken = [type](const GachaGroupRowInfo& row) {
        const GachaInfo* draw = GachaInfoManager::instance().get(row.gachaId);
        // Only the ticket that a draw asks for first: the gems that stand in for it are spent everywhere.
        if (!draw || draw->getCosts().empty())
            return false;
        const auto* tickets = draw->getCosts().front()->as<TokenCost>();
        return tickets && tickets->tokenType == type;
    };
    for (const GachaGroupInfo* group : GachaGroupInfoManager::instance().allValues()) {
        if (!std::ranges::any_of(group->gachas, takesToken))
            continue;
        const std::string machine = group->displayName.localized();
        const WorldInfo* world =
            group->unlockWorldId.empty() ? nullptr : WorldInfoManager::instance().get(group->unlockWorldId);
        if (!world || world->unlocked)
            return formatText(lookUp("Item_Token_UsedAt"), machine);
        return formatText(lookUp("Item_Token_UsedAtLater"), machine, world->worldID, world->displayName.localized());
    }
    return {};
}

std::string localizedChest(ChestTier tier) {
    return lookUp("Item_Chest_{0}", tier);
}

std::string localizedSubscription(SubscriptionType type) {
    return lookUp("Item_Subscription_{0}", type);
}

std::string localizedSubscriptionDescription(SubscriptionType type) {
    return lookUp("Item_Subscription_{0}_Description", type);
}

std::string localizedDailyReward(DailyRewardType type) {
    return lookUp("Item_DailyReward_{0}", type);
}

std::string localizedDailyRewardDescription(DailyRewardType type) {
    return lookUp("Item_DailyReward_{0}_Description", type);
}

std::string localizedNonConsumable(std::string_view productId) {
    return lookUp("Item_{0}", productId);
}

std::string localizedNonConsumableDescripton(std::string_view productId) {
    return lookUp("Item_{0}_Description", productId);
}

std::string localizeTitle(const ProductInfo& product) {
    return product.isBundle() ? lookUp("Item_{0}", product.productId)
                              : elementAt(product.getRewards(), 0)->localizedTitle();
}

std::string localizeAgentSoul(SoulType type, int index) {
    switch (type) {
    case SoulType::General: return lookUp("Item_AgentSoul_General_{0}", index);
    case SoulType::Specific:
        return formatText(lookUp("Item_AgentSoul_Specific"), AgentInfoManager::instance().get(index, 0).displayName);
    }
    throw ArgumentOutOfRangeException("type");
}

std::string localizeCharacter(CharacterType type, const std::string& id) {
    const BaseCharacterInfo* character = CharacterInfoResolver::getCharacterInfo(type, id);
    return character ? character->displayName.toString() : "";
}

std::string localizeBoost(int multiplier, int duration) {
    return formatText(lookUp("Item_Boost"), multiplier, localizeDuration(duration));
}

std::string localizeInstantCash(int duration) {
    return formatText(lookUp("Item_InstantCash"), localizeDuration(duration));
}

std::string localizeDuration(int duration) {
    const auto& texts = LocalizationInfoManager::instance();
    static constexpr std::pair<const char*, int> units[]{{"Dd", 86400}, {"Hh", 3600}, {"Mm", 60}};
    for (const auto& [format, seconds] : units) {
        if (duration >= seconds)
            return formatText(texts.getTimerFormatString(format), duration / seconds);
    }
    return formatText(texts.getTimerFormatString("Ss"), duration);
}

}  // namespace Kestin::Orvale::LocalizationResolver
