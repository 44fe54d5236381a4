/*
 * Gives each tutorial event one shared constant, so that the code that fires it and the listener
 * that waits for it can use the same id. The EventManager matches ids by their exact text, so a
 * literal that differs in one letter raises no error and simply finds no listener.
 */
#pragma once

#include <string_view>

/// The names of the events on the EventManager.
namespace Kestin::Orvale::TutorialEvents {

inline constexpr std::string_view onMovieCheckPointArrived = "Tutorial_onMovieCheckPointArrived";
inline constexpr std::string_view onMovieEnd = "Tutorial_onMovieEnd";
inline constexpr std::string_view onDialogOneClicked = "Tutorial_onDialogOneClicked";
inline constexpr std::string_view onDialogTwoClicked = "Tutorial_onDialogTwoClicked";
inline constexpr std::string_view onDialogThreeClicked = "Tutorial_onDialogThreeClicked";
inline constexpr std::string_view onFloorUnlocked = "Tutorial_onFloorUnlocked";
inline constexpr std::string_view onGachaSelected = "Tutorial_onGachaSelected";
inline constexpr std::string_view onRollGachaTicketSelected = "Tutorial_onRollGachaTicketSelected";
inline constexpr std::string_view onGachaFinish = "Tutorial_onGachaFinish";
inline constexpr std::string_view onGachaClickEvolved = "Tutorial_onGachaClickEvolved";
inline constexpr std::string_view onGachaResultOK = "Tutorial_onGachaResultOK";
inline constexpr std::string_view onGachaResultSelected = "Tutorial_onGachaResultSelected";
inline constexpr std::string_view onGachaToBattleMapResumed = "Tutorial_onGachaToBattleMapResumed";
inline constexpr std::string_view onTowerSelected = "Tutorial_onTowerSelected";
inline constexpr std::string_view onPortraitSelected = "Tutorial_onPortraitSelected";
inline constexpr std::string_view onTowerSelectedToEquip = "Tutorial_onTowerSelectedToEquip";
inline constexpr std::string_view onUpgradAvailable = "Tutorial_onUpgradAvailable";
// Unlike the other values, this text has a capital O after the prefix. Matching is case-sensitive,
// so an id typed by hand after the constant's name would not match.
inline constexpr std::string_view onAgentUpgradeClicked = "Tutorial_OnAgentUpgradeClicked";

}  // namespace Kestin::Orvale::TutorialEvents
