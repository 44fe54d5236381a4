#pragma once

#include <string>

/// The ids of the red dots. They are stored in the players' saves.
namespace Kestin::Orvale::NotifierID {

inline constexpr char PRESTIGE[] = "prestige";
/// A prefix; see getWorldNotifierID.
inline constexpr char WORLD[] = "world";
inline constexpr char GARDEN[] = "garden";
inline constexpr char ACCESSORY[] = "accessory";
inline constexpr char CHEST[] = "chest";
inline constexpr char EXPEDITION[] = "expedition";
inline constexpr char EVOLUTION[] = "evolution";
inline constexpr char GACHA[] = "gacha";
inline constexpr char GACHA_DAILY[] = "gachaDaily";
inline constexpr char MAIN_MISSION[] = "mainMission";
inline constexpr char GALLERY[] = "gallery";
inline constexpr char REFERRAL_REWARD[] = "referralReward";
inline constexpr char DAILY_MISSION[] = "dailyMission";
inline constexpr char SHOP_SOUL[] = "shop_soul";
inline constexpr char BOUNTY_MISSION[] = "bounty_mission";
inline constexpr char INVASION[] = "invasion";
inline constexpr char RESEARCH[] = "research";
inline constexpr char STANDARD_DAILY_REWARD[] = "Standard_dailyReward";
inline constexpr char PREMIUM_DAILY_REWARD[] = "Premium_dailyReward";
inline constexpr char FIRST_PURCHASE_GIFT[] = "first_purchase_gift";

// These two stand for the dots behind a menu button.
inline constexpr char MENU_WORLD[] = "menu_world";
inline constexpr char MENU_SHOP[] = "menu_shop";

inline std::string getWorldNotifierID(const std::string& worldId) {
    return WORLD + worldId;
}

}  // namespace Kestin::Orvale::NotifierID
