#include "game/flow/boot/DevTutorialCheckState.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/persistence/options/OptionsController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/DummyAudioSystem.h"

#include <map>
#include <optional>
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

TEST_F(Tutorial, ASoundBankThatFailsLeavesTheTutorialRunningWithoutVoices) {
    ConfirmationPopupUIPanel::instance().initialize("UI/Popup/confirmation_popup_panel");
    std::vector<bool> started;
    const auto start = [&](bool voiceLines) { started.push_back(voiceLines); };

    Promise<bool> before;
    before.reject(Exception("no bank"));
    TutorialController::afterBankLoad(before.future(), start);
    EXPECT_EQ(started, std::vector{false}) << "a load that failed before the start";

    Promise<bool> after;
    TutorialController::afterBankLoad(after.future(), start);
    EXPECT_EQ(started.size(), 1u) << "it waits for a load that is under way";
    after.reject(Exception("no bank"));
    EXPECT_EQ(started, (std::vector{false, false})) << "a load that fails after the start";

    Promise<bool> loaded;
    loaded.resolve(true);
    TutorialController::afterBankLoad(loaded.future(), start);
    EXPECT_EQ(started, (std::vector{false, false, true}));
    EXPECT_EQ(log.exceptions().size(), 2u) << "each failure is shown";
}

/// Remembers the volume of each channel.
class VolumeRecorder final : public DummyAudioSystem {
public:
    void setVolume(const std::string& channel, float value) override { volumes[channel] = value; }

    std::map<std::string, float> volumes;
};

TEST_F(Tutorial, TheMusicGetsBackThePlayersVolumeWhenTheTutorialEnds) {
    const auto audio = std::make_shared<VolumeRecorder>();
    AudioController::initialize(audio, {});
    OptionsController::instance().setPreference(OPTION_MUSIC_VOLUME, 0.6f);
    audio->setVolume(AudioChannels::BGM, 0.15f);

    TutorialController::restoreMusicVolume();
    EXPECT_FLOAT_EQ(audio->volumes.at(AudioChannels::BGM), 0.6f);
}

}  // namespace
}  // namespace Kestin::Orvale
