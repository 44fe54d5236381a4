#pragma once

#include "game/Prelude.h"

#include <boost/describe/enum.hpp>

#include <cstdint>

// The kinds of things that the player owns, earns and spends. Tables, saves, text keys and sprite names all use these
// names and numbers, so neither may change.
namespace Kestin::Orvale {

BOOST_DEFINE_FIXED_ENUM_CLASS(CurrencyType, std::uint8_t, Soft0, Soft1, InvasionToken, ResearchGreen, ResearchRed,
                              ResearchPurple, ResearchBlue)
BOOST_DEFINE_FIXED_ENUM_CLASS(TokenType, std::uint8_t, HardCurrency, MythicalHard, GachaTicket, GoldenTicket)
BOOST_DEFINE_FIXED_ENUM_CLASS(ChestTier, std::uint8_t, Normal, Uncommon, Rare, Legendary)
BOOST_DEFINE_FIXED_ENUM_CLASS(AccessoryType, std::uint8_t, Bank, Elevator, Transporter, MoneyBox)
BOOST_DEFINE_FIXED_ENUM_CLASS(SubscriptionType, std::uint8_t, StandardDailyDelivery, SpecialDailyDelivery,
                              DoubleInvasionToken)
BOOST_DEFINE_FIXED_ENUM_CLASS(DailyRewardType, std::uint8_t, Standard, Premium)
BOOST_DEFINE_ENUM_CLASS(CharacterType, Agent, BankManager, ElevatorManager)
BOOST_DEFINE_ENUM_CLASS(SoulType, General, Specific)
BOOST_DEFINE_ENUM_CLASS(BoostType, Permanent, AdBoost, Normal)
BOOST_DEFINE_ENUM_CLASS(RewardType, Currency, Token, Character, Boost, InstantCash, Soul, Chest, Accessory,
                        Subscription, DailyReward, NonConsumable, Gacha)
BOOST_DEFINE_ENUM_CLASS(DailyLimitType, AdBoost_watchAd, Expedition_resetList, Expedition_resetListAds, DailyGacha,
                        BountyMission_tickets, BountyMission_resetList, BountyMission_resetListAds,
                        BountyMission_ticketsAds, TV100xBoost_watchAd)

// The save writes these by name, and the others by number.
bool isWrittenByName(CurrencyType);
bool isWrittenByName(TokenType);
bool isWrittenByName(ChestTier);
bool isWrittenByName(AccessoryType);
bool isWrittenByName(CharacterType);
bool isWrittenByName(BoostType);

}  // namespace Kestin::Orvale
