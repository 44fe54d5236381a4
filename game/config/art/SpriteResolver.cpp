/*
 * Composes sprite names from a fixed prefix and a type, id or step. Amounts and multipliers are
 * first reduced to the few steps that have their own name, through stepOf or a size table. The
 * overloads for rewards and items lead back to these functions, so a changed name here reaches
 * them as well.
 */
#include "game/config/art/SpriteResolver.h"

#include "game/config/tables/AgentInfo.h"

#include <algorithm>
#include <initializer_list>

namespace Kestin::Orvale::SpriteResolver {

namespace {

/// The highest of the ascending steps that the value reaches, or else the first.
int stepOf(int value, std::initializer_list<int> steps) {
    // The search starts at the second step, so std::prev has a step to return even for small
    // values. With 2, 5, 10, 50: 1 gives 2, 7 gives 5, and 50 or more gives 50. The list must be
    // ascending and not empty.
    return *std::prev(std::upper_bound(steps.begin() + 1, steps.end(), value));
}

}  // namespace

std::string getTokenSpriteName(TokenType type, int amount) {
    static constexpr int sizes[]{250, 540, 1080, 2700, 5400, 20000};
    // Counts the sizes that the amount reaches: 249 gives 0, 250 gives 1, 1080 gives 3, and 20000
    // or more gives 6. At 0 the name takes the "item_token_" form without a number.
    const auto size = std::ranges::upper_bound(sizes, amount) - sizes;
    return size == 0 ? formatText("item_token_{0}", type) : formatText("item_{0}_{1}", type, size);
}

std::string getBoostSpriteName(int multiplier, BoostType type) {
    switch (type) {
    case BoostType::Normal: return formatText("item_boost_x{0}", stepOf(multiplier, {2, 5, 10, 50}));
    case BoostType::AdBoost: return multiplier >= 100 ? "item_boost_ad_x100" : "item_boost_ad";
    case BoostType::Permanent: return formatText("item_boost_permanent_x{0}", stepOf(multiplier, {2, 4}));
    }
    throw ArgumentOutOfRangeException("type");
}

std::string getBoostFrameSpriteName(int multiplier, BoostType type) {
    switch (type) {
    // Frames stop at 10, unlike the sprites: a multiplier of 50 shows the x50 sprite in the x10
    // frame.
    case BoostType::Normal: return formatText("bg_boost_x{0}", stepOf(multiplier, {2, 5, 10}));
    case BoostType::AdBoost: return "bg_boost_ad";
    case BoostType::Permanent: return formatText("bg_boost_permanent_x{0}", stepOf(multiplier, {2, 4}));
    }
    throw ArgumentOutOfRangeException("type");
}

std::string getChestSpriteName(ChestTier tier) {
    return formatText("item_chest_{0}", tier);
}

std::string getDragonSoulSpriteName(SoulType type, int agentIndex) {
    switch (type) {
    case SoulType::General: return "icon_soul_rarity";
    // The only case that reads agentIndex, so callers with a General soul may pass any number.
    case SoulType::Specific: return AgentInfoManager::instance().get(agentIndex, 0).iconName;
    }
    throw ArgumentOutOfRangeException("type");
}

std::string getSpriteName(const InstantCashReward&) {
    return std::string(instantCashSpriteName);
}

std::string getSpriteName(const InstantCashItem&) {
    return std::string(instantCashSpriteName);
}

std::string getFrameSpriteName(const InstantCashItem&) {
    // Instant cash shares the frame of the x10 Normal boost, so renaming that frame means changing
    // both places.
    return "bg_boost_x10";
}

std::string getBannerSpriteName(std::string_view productId) {
    return formatText("banner_{0}", productId);
}

std::string getBannerSpriteName(DailyRewardType type) {
    return formatText("banner_DailyReward_{0}", type);
}

std::string getBundleSpriteName(std::string_view productId) {
    return formatText("bundle_bg_{0}", productId);
}

std::string getFloorBackgroundSprite(std::string_view worldId) {
    return formatText("floor_{0}", worldId);
}

std::string getFloorForegroundSprite(std::string_view worldId) {
    return formatText("floor_fg_{0}", worldId);
}

std::string getFloorLockedSprite(std::string_view worldId, int floor) {
    // The picture changes every five floors within 1 to 4: floors up to 9 give 1, 10 to 14 give 2,
    // 15 to 19 give 3, and 20 or more give 4.
    return formatText("mud_{0}_{1}", worldId, std::clamp(floor / 5, 1, 4));
}

// The floor is ignored: each world has a single rock picture, numbered 1.
std::string getFloorBlockedSprite(std::string_view worldId, int) {
    return formatText("rock_{0}_{1}", worldId, 1);
}

}  // namespace Kestin::Orvale::SpriteResolver
