#pragma once

#include "game/Prelude.h"

#include <boost/describe/enum.hpp>

namespace Kestin::Orvale {

/// The steps of the tutorial, in order. The save holds the name of the last one that was completed.
BOOST_DEFINE_ENUM_CLASS(TutorialID, None, A1_IntroMovie, A2_StartingLineOne, A3_StartingLineTwo, A4_StartingLineThree,
                        T1_UnlockFirstFloor, T2_GachaIcon, T3_RollFreeGacha, T3B_PostRollGachaState, T3C_Click_Evolved,
                        T3D_Click_OK_On_New_Agent, T4_GoBackToMainScreen, T5_ClickTower, T5A_ClickPortrait,
                        T5B_InteractAgent, T5C_BackToTowerSelection, T6_AttachTower, UpgradeInterval,
                        T7A_GoToUpgradePanel, T7A2_UpgradePanelOpened, T7B_UpgradeTower, TotalTutorialNum)

}  // namespace Kestin::Orvale
