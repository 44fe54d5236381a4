#pragma once

#include "game/config/ItemTypes.h"

#include <string>
#include <string_view>

namespace Kestin::Orvale {

class AgentSoulItem;
class AgentSoulReward;
class BoostItem;
class BoostReward;
class ChestReward;
class CurrencyReward;
class IReward;
class InstantCashItem;
class InstantCashReward;
class TokenReward;
struct ProductInfo;

/// The names of the sprites of items, rewards, products and floors. Nothing here checks that the picture exists.
namespace SpriteResolver {

// By kind

inline constexpr std::string_view instantCashSpriteName = "item_instantCash";

/// The heap grows with the amount.
std::string getTokenSpriteName(TokenType type, int amount);
std::string getBoostSpriteName(int multiplier, BoostType type);
std::string getBoostFrameSpriteName(int multiplier, BoostType type);
std::string getChestSpriteName(ChestTier tier);
/// A specific soul shows its agent.
std::string getDragonSoulSpriteName(SoulType type, int agentIndex);

// Rewards

std::string getSpriteName(const CurrencyReward& reward);
std::string getSpriteName(const TokenReward& reward);
std::string getSpriteName(const BoostReward& reward);
std::string getSpriteName(const InstantCashReward& reward);
std::string getSpriteName(const ChestReward& reward);
std::string getSpriteName(const AgentSoulReward& reward);
/// Characters, accessories and gacha rewards have none: they throw ArgumentOutOfRangeException.
std::string getSmallSpriteName(const IReward& reward);

// Items

std::string getSpriteName(const BoostItem& item);
std::string getSpriteName(const InstantCashItem& item);
std::string getSpriteName(const AgentSoulItem& item);
std::string getFrameSpriteName(const BoostItem& item);
std::string getFrameSpriteName(const InstantCashItem& item);

// Products

std::string getBannerSpriteName(std::string_view productId);
std::string getBannerSpriteName(DailyRewardType type);
std::string getBundleSpriteName(std::string_view productId);
/// Throws ArgumentException unless the product is a bundle.
std::string getBundleSmallSprite(const ProductInfo& product);

// Floors

std::string getFloorBackgroundSprite(std::string_view worldId);
std::string getFloorForegroundSprite(std::string_view worldId);
std::string getFloorLockedSprite(std::string_view worldId, int floor);
std::string getFloorBlockedSprite(std::string_view worldId, int floor);

}  // namespace SpriteResolver

}  // namespace Kestin::Orvale
