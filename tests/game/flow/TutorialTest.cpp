#include "game/characters/gacha/GachaController.h"
#include "game/characters/gacha/GachaRollRecord.h"
#include "game/flow/boot/DevTutorialCheckState.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/tutorial/TutorialHintLayout.h"
#include "game/persistence/options/OptionsController.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/DummyAudioSystem.h"

#include <algorithm>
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

TEST_F(Tutorial, AFreeRollLeftBeforeItsNewcomerWasAnsweredComesBackToBeShown) {
    auto& gacha = GachaController::instance();
    UserProfileController::instance().updateTutorialProgress(ID::T4_GoBackToMainScreen);
    const ID next = DevTutorialCheckState::getNextTutorial();
    EXPECT_EQ(DevTutorialCheckState::resumeStep(next), &TutorialStateID::T5_ClickTower);

    grant("Token(GachaTicket,1)");
    ASSERT_TRUE(gacha
                    .startGacha("Agent_Tutorial", 1, gacha.getGachaCost("Agent_Tutorial", 1),
                                GachaController::RollShowing::KeptUntilSeen)
                    .value());
    EXPECT_EQ(DevTutorialCheckState::resumeStep(next), &TutorialStateID::T3B_PostRollGachaState);
    EXPECT_EQ(DevTutorialCheckState::resumeStep(ID::T6_AttachTower), &TutorialStateID::T6_AttachTower)
        << "only the return to the tower stands for the roll";

    gacha.greeted(gacha.keptRoll().greetings.at(0));
    EXPECT_EQ(DevTutorialCheckState::resumeStep(next), &TutorialStateID::T5_ClickTower)
        << "a roll whose newcomer was answered has nothing left for the tutorial";
}

TEST(TutorialHints, PointAndSpeakWhereTheyHideNeitherTheTargetNorWhatElseTheScreenShows) {
    using Layout = TutorialHintLayout;
    using enum Layout::Side;
    const Rect screen{0, 0, 540, 960};
    const Layout::Pointer pointer{.size = 56, .distance = 34, .ring = 10, .clearance = 8};
    const Layout::Speech speech{
        .parts = {{0, 0, 132, 164}, {126, 14, 400, 136}}, .lowest = 8, .highest = 730, .preferred = 96};
    const Rect topBar{0, 896, 540, 64};
    const Rect lowButton{115, 200, 310, 100};
    const Rect restOfPopup{0, 305, 540, 591};  // from the tabs right above the button up to the top bar

    // What a step shows, where the speech usually stands; and a text of the window beneath a popup, which the box at
    // its usual height would cut in two.
    const Rect picture{0, 60, 540, 300};
    const Rect dimmedText{150, 230, 240, 30};

    struct Case {
        const char* what;
        Rect target;
        Layout::View view;
        Layout::Side side;
        float lowestSpeech, highestSpeech;
    };
    const Case cases[] = {
        // Above the button lies the rest of its popup, and beneath it the speech would have to stand clear of the
        // arrow: from the left, the speech fits under the button.
        {"a button low down", lowButton, {.obstacles = {restOfPopup}}, Left, 8, 18},
        // Above the icon lies the top bar; beneath it the arrow is free, and the speech keeps its usual place.
        {"an icon under the top bar", {187, 814, 52, 56}, {.obstacles = {topBar, {244, 814, 52, 56}}}, Below, 96, 96},
        // Nothing to hide: the arrow comes from above, unless that leaves the screen.
        {"a free target", {200, 500, 100, 100}, {}, Above, 96, 96},
        {"a target at the top edge", {200, 880, 100, 60}, {}, Below, 96, 96},
        // Only the far side of the screen is left for the speech.
        {"a target in the middle", {0, 60, 540, 560}, {}, Above, 620, 730},
        // Buttons fill the only other room: the speech hides the fewest of them that it can, right beneath the
        // target, and none of the picture; the arrow makes way for it.
        {"a picture where the speech stands",
         {200, 880, 100, 60},
         {.obstacles = {{0, 360, 540, 450}}, .pictures = {picture}},
         Right,
         700,
         712},
        // A button that the box at its usual height would cut: the box stands off it rather than hide it whole.
        {"a small button in the way",
         {200, 500, 100, 100},
         {.obstacles = {{490, 240, 40, 40}}, .cutWhole = 5184},
         Above,
         76,
         90},
        // A popup over a window: the speech hides the text beneath whole, or none of it.
        {"a text of the window beneath", {200, 500, 100, 100}, {.dimmed = {dimmedText}}, Above, 76, 116},
    };
    for (const Case& test : cases) {
        const auto [side, height] = Layout::pointAndSpeak(test.target, pointer, screen, speech, test.view);
        EXPECT_EQ(side, test.side) << test.what;
        EXPECT_GE(height, test.lowestSpeech) << test.what;
        EXPECT_LE(height, test.highestSpeech) << test.what;
        const Rect arrow = Layout::pointerArea(test.target, pointer, side);
        EXPECT_FALSE(std::ranges::any_of(test.view.pictures, [&](const Rect& shown) { return arrow.overlaps(shown); }))
            << test.what;
        float overText = 0;
        for (Rect part : speech.parts) {
            part.y += height;
            EXPECT_FALSE(part.overlaps(test.target) || part.overlaps(arrow)) << test.what;
            for (const Rect& shown : test.view.pictures)
                EXPECT_FALSE(part.overlaps(shown)) << test.what;
            if (test.view.pictures.empty()) {
                for (const Rect& obstacle : test.view.obstacles)
                    EXPECT_FALSE(part.overlaps(obstacle) || arrow.overlaps(obstacle)) << test.what;
            }
            for (const Rect& text : test.view.dimmed) {
                if (const Rect over = part.intersection(text); !over.isEmpty())
                    overText += over.width * over.height;
            }
        }
        for (const Rect& text : test.view.dimmed)
            EXPECT_TRUE(overText == 0 || overText >= text.width * text.height - 1) << test.what;
    }
}

TEST(TutorialHints, ASpeechWithNoRoomBesideATextHidesItWholeRatherThanCutItsLetters) {
    using Layout = TutorialHintLayout;
    // The room between what the step shows and the target: the box can only cover the text whole, low down, or cut
    // it, where it would rather stand. The text is wider than a button, as a long line is.
    const Layout::Speech speech{
        .parts = {{0, 0, 132, 164}, {126, 14, 400, 136}}, .lowest = 200, .highest = 240, .preferred = 240};
    const Rect text{150, 230, 240, 70};
    for (const Layout::View& view : {Layout::View{.texts = {text}, .cutWhole = 5184}, Layout::View{.dimmed = {text}}}) {
        const float height = Layout::speechHeight(speech, {}, view).first;
        Rect box = speech.parts[1];
        box.y += height;
        const Rect over = box.intersection(text);
        EXPECT_FLOAT_EQ(over.width * over.height, text.width * text.height) << height;
    }
}

TEST(TutorialHints, ASpeechStandsShorterWhereOnlyThatKeepsItOffTheWindowAroundTheTarget) {
    using Layout = TutorialHintLayout;
    const Rect screen{0, 0, 540, 960};
    const Layout::Pointer pointer{.size = 56, .distance = 34, .ring = 10, .clearance = 8};
    const Layout::Speech speech{
        .parts = {{0, 0, 132, 164}, {126, 14, 400, 136}}, .lowest = 8, .highest = 730, .preferred = 96};
    const Rect target{280, 260, 120, 60};  // a button low in a popup's window

    struct Case {
        const char* what;
        float windowFoot;  // the window reaches from there to 40 beneath the top
        bool shorter;
    };
    const Case cases[] = {
        {"room beneath the window", 200, false},
        {"a little too little room", 138.5f, true},
        // Nowhere to stand off it: the speech keeps its size rather than shrink for nothing.
        {"a window down to the foot", 20, false},
    };
    for (const Case& test : cases) {
        const Rect window{26, test.windowFoot, 488, 920 - test.windowFoot};
        const Layout::Placement placed = Layout::fit(&target, pointer, screen, speech, {.windows = {window}});
        EXPECT_EQ(placed.scale < 1, test.shorter) << test.what;
        if (test.windowFoot < 100)
            continue;
        // The guide shrinks towards its foot, and the bubble loses its room above the words.
        const float lost = 164 * (1 - placed.scale);
        const Rect guide{0, placed.height, 132 * placed.scale, 164 * placed.scale};
        const Rect box{126, placed.height + 14, 400, 136 - lost};
        EXPECT_FALSE(guide.overlaps(window) || box.overlaps(window)) << test.what;
        EXPECT_GE(box.height, 90) << test.what << ": room for three lines";
    }
}

TEST(TutorialHints, AShorterSpeechKeepsTheRoomOfItsWords) {
    using Layout = TutorialHintLayout;
    const Rect screen{0, 0, 540, 960};
    const Layout::Pointer pointer{.size = 56, .distance = 34, .ring = 10, .clearance = 8};
    // Three lines of a long language need 110 of the bubble's 136.
    const Layout::Speech speech{.parts = {{0, 0, 132, 164}, {126, 14, 400, 136}},
                                .lowest = 8,
                                .highest = 730,
                                .preferred = 96,
                                .bubbleLeast = 110};
    const Rect target{280, 260, 120, 60};
    const Rect window{26, 138.5f, 488, 920 - 138.5f};
    const Layout::Placement placed = Layout::fit(&target, pointer, screen, speech, {.windows = {window}});
    EXPECT_LT(placed.scale, 1) << "the guide shrinks";
    EXPECT_FLOAT_EQ(placed.lost, 136 - 110) << "the bubble gives up only the room above its words";
    const Rect guide{0, placed.height, 132 * placed.scale, 164 * placed.scale};
    const Rect box{126, placed.height + 14, 400, 136 - placed.lost};
    EXPECT_FALSE(guide.overlaps(window) || box.overlaps(window));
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
