#pragma once

#include "game/Prelude.h"

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// The boot steps, then one id per screen. The order matters: the tests below compare ids.
BOOST_DEFINE_ENUM_CLASS(GameState, None, Bootstrapping, InfoLoad, AssetBundleLoad, UILoad, AudioBankLoad,
                        UserConsentState, Initialization, TutorialCheck, ResetUser, BattleInitialization,
                        UI_IdleSummary, UI_PowerSaving, Battle, BattleCleanUp, BountyCombatInitialization, BountyCombat,
                        UI_Character, UI_Upgrade, UI_Gacha, UI_ItemInventory, UI_FloorDetail, UI_Shop, UI_DailyReward,
                        UI_WorldMap, UI_Option, UI_Referral, UI_Overview, UI_SubscriptionOverview, UI_Accessory,
                        UI_Garden, UI_Chest, UI_Expedition, UI_Achievement, UI_MainMission, UI_Evolution,
                        UI_BountyMission, UI_Invasion, UI_Research)

constexpr bool isBootState(GameState state) {
    return state <= GameState::BattleInitialization;
}

/// The local save has been loaded and the outside services have been started.
constexpr bool isPastInitialization(GameState state) {
    return state > GameState::Initialization;
}

/// A world is built and worth saving.
constexpr bool isWorldRunning(GameState state) {
    return state > GameState::UI_IdleSummary;
}

/// The world's tower is up, and the world earns as a watched one: also while the welcome-back is shown over it.
constexpr bool isWorldWatched(GameState state) {
    return state >= GameState::UI_IdleSummary;
}

constexpr bool isOrdinaryScreen(GameState state) {
    return state > GameState::UI_PowerSaving;
}

}  // namespace Kestin::Orvale
