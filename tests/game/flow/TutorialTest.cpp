#include "game/flow/boot/DevTutorialCheckState.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

using Tutorial = GameFixture;
using ID = TutorialID;

TEST_F(Tutorial, ASavedProgressResumesAtTheStepAfterIt) {
    // The progress values that the steps save, and the step that a restart finds.
    const std::pair<ID, const TutorialStateID*> resumes[]{
        {ID::None, &TutorialStateID::A1_IntroMovie},
        {ID::A4_StartingLineThree, &TutorialStateID::T1_UnlockFirstFloor},
        {ID::T1_UnlockFirstFloor, &TutorialStateID::T2_GachaIcon},
        {ID::T2_GachaIcon, &TutorialStateID::T3_RollFreeGacha},
        {ID::T4_GoBackToMainScreen, &TutorialStateID::T5_ClickTower},
        {ID::T5C_BackToTowerSelection, &TutorialStateID::T6_AttachTower},
        {ID::T6_AttachTower, &TutorialStateID::UpgradeInterval},
    };
    for (const auto& [saved, step] : resumes) {
        UserProfileController::instance().updateTutorialProgress(saved);
        EXPECT_EQ(DevTutorialCheckState::getTutorialStateID(DevTutorialCheckState::getNextTutorial()), step)
            << toText(saved);
    }
    // The roll's result steps come back at the return to the tower.
    EXPECT_EQ(DevTutorialCheckState::getTutorialStateID(ID::T3D_Click_OK_On_New_Agent),
              &TutorialStateID::T4_GoBackToMainScreen);

    for (const ID done : {ID::T7B_UpgradeTower, ID::TotalTutorialNum}) {
        UserProfileController::instance().updateTutorialProgress(done);
        EXPECT_EQ(DevTutorialCheckState::getNextTutorial(), ID::TotalTutorialNum);
    }
}

TEST_F(Tutorial, AnIdThatNoSaveLeadsToHasNoStep) {
    for (const ID next : {ID::A4_StartingLineThree, ID::T5C_BackToTowerSelection, ID::T7A2_UpgradePanelOpened})
        EXPECT_EQ(DevTutorialCheckState::getTutorialStateID(next), nullptr) << toText(next);
    EXPECT_EQ(log.errors().size(), 3u);
}

}  // namespace
}  // namespace Kestin::Orvale
