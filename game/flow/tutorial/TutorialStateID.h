#pragma once

#include "game/Prelude.h"
#include "game/flow/tutorial/TutorialID.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/statemachine/StateID.h"

#include <string>

namespace Kestin::Orvale {

/// Names a step of the tutorial's own state machine. A step's number is that of its TutorialID; the start-up step is 0
/// and has no name.
struct TutorialStateID final : StateID {
    TutorialStateID(int id, std::string stateName) : StateID(id), stateName(std::move(stateName)) {}

    static TutorialStateID createState(TutorialID id) { return {static_cast<int>(id), toText(id)}; }
    static int getId(int id) { return id; }
    std::string toString() const override { return stateName.empty() ? "StartUp" : stateName; }

    std::string stateName;

    static const TutorialStateID StartUp, A1_IntroMovie, A2_StartingLineOne, A3_StartingLineTwo, A4_StartingLineThree,
        T1_UnlockFirstFloor, T2_GachaIcon, T3_RollFreeGacha, T3B_PostRollGachaState, T3C_Click_Evolved,
        T3D_Click_OK_On_New_Agent, T4_GoBackToMainScreen, T5_ClickTower, T5A_ClickPortrait, T5B_InteractAgent,
        T5C_BackToTowerSelection, T6_AttachTower, UpgradeInterval, T7A_GoToUpgradePanel, T7A2_UpgradePanelOpened,
        T7B_UpgradeTower, CleanUp;

    /// The constant of that number, or null.
    static const TutorialStateID* find(int id);
};

}  // namespace Kestin::Orvale
