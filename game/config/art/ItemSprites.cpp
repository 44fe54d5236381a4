// The half of SpriteResolver that takes rewards and items.

#include "game/characters/items/StackableItem.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/ProductInfo.h"
#include "game/world/rewards/Reward.h"

namespace Kestin::Orvale::SpriteResolver {

std::string getSpriteName(const CurrencyReward& reward) {
    return formatText("item_currency_{0}", reward.currencyType);
}

std::string getSpriteName(const TokenReward& reward) {
    // Only HardCurrency shows its amount. The other tokens pass 1, which lies below the smallest
    // heap size, so they get the plain token sprite however many there are.
    const bool comesInHeaps = reward.tokenType == TokenType::HardCurrency;
    return getTokenSpriteName(reward.tokenType, comesInHeaps ? reward.amount : 1);
}

// A reward carries no boost type into the name: it is drawn as a Normal boost, as is a boost item.
std::string getSpriteName(const BoostReward& reward) {
    return getBoostSpriteName(reward.multiplier, BoostType::Normal);
}

std::string getSpriteName(const ChestReward& reward) {
    return getChestSpriteName(reward.tier);
}

std::string getSpriteName(const AgentSoulReward& reward) {
    return getDragonSoulSpriteName(reward.soulType, reward.content);
}

// visitReward calls the lambda with the concrete reward class, so the branch is chosen at compile
// time. The return type is spelled out because the branches yield different types and the last one
// only throws.
std::string getSmallSpriteName(const IReward& anyReward) {
    return visitReward(anyReward, []<class Reward>(const Reward& reward) -> std::string {
        // Any reward class with a getSpriteName overload visible here takes this branch first.
        // Adding such an overload for a class named below would bypass its "icon_" name.
        if constexpr (requires { getSpriteName(reward); })
            return getSpriteName(reward);
        else if constexpr (std::same_as<Reward, SubscriptionReward>)
            return formatText("icon_Subscription_{0}", reward.subscriptionType);
        else if constexpr (std::same_as<Reward, DailyRewardReward>)
            return formatText("icon_DailyReward_{0}", reward.dailyRewardType);
        else if constexpr (std::same_as<Reward, NonConsumableReward>)
            return "icon_" + reward.id;
        else
            throw ArgumentOutOfRangeException(formatText("A {0} reward has no small sprite.", reward.type()));
    });
}

std::string getSpriteName(const BoostItem& item) {
    return getBoostSpriteName(item.multiplier, BoostType::Normal);
}

std::string getSpriteName(const AgentSoulItem& item) {
    // The cast gives null for a soul that is not specific. The 0 passed then does no harm for
    // General, whose sprite name ignores the index.
    const auto* specific = dynamic_cast<const SpecificAgentSoulItem*>(&item);
    return getDragonSoulSpriteName(item.soulType(), specific ? specific->index : 0);
}

std::string getFrameSpriteName(const BoostItem& item) {
    return getBoostFrameSpriteName(item.multiplier, BoostType::Normal);
}

std::string getBundleSmallSprite(const ProductInfo& product) {
    if (!product.isBundle())
        throw ArgumentException("ProductInfo is not a bundle");
    // The first matching token in the list decides, not the more valuable one: GoldenTicket before
    // MythicalHard gives "icon_bundle_b", the reverse order "icon_bundle_c". A bundle with neither
    // gets "icon_bundle_a".
    for (const RewardPtr& reward : product.getRewards()) {
        const auto* tokens = reward->as<TokenReward>();
        if (tokens && tokens->tokenType == TokenType::MythicalHard)
            return "icon_bundle_c";
        if (tokens && tokens->tokenType == TokenType::GoldenTicket)
            return "icon_bundle_b";
    }
    return "icon_bundle_a";
}

}  // namespace Kestin::Orvale::SpriteResolver
