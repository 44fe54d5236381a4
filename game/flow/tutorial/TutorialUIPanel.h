#pragma once

#include "game/Prelude.h"
#include "zustage/ui/core/panels/UIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>

namespace Kestin::Orvale {

/// The picture over the game while a tutorial step runs: what to tap, and the guide's line.
BOOST_DEFINE_ENUM_CLASS(TutorialUIState, None, A1_IntroMovie, T1_UnlockFirstFloor, T2_GachaIcon, T3_RollFreeGacha,
                        T3C_Click_Evolved, T3D_Click_OK_On_New_Agent, T4_GoBackToMainScreen, T5_ClickTower,
                        T5A_ClickPortrait, T5B_InteractAgent, T5C_BackToTowerSelection, T6_AttachTower,
                        UpgradeInterval_Floor, UpgradeInterval_Elevator, UpgradeInterval_Transporter,
                        T7A_GoToUpgradePanel, T7B_UpgradeTower, End)

/// The tutorial's overlay: the intro with its three lines, the hint of the present step with the guide, and the end
/// button. Each hint dims all but the one thing to tap, and lets only that tap through.
class TutorialUIPanel final : public UIPanelElement {
public:
    enum class TutorialDialogState { firstLine, secondLine, thirdLine };
    BOOST_DESCRIBE_NESTED_ENUM(TutorialDialogState, firstLine, secondLine, thirdLine)

    static constexpr char TWEEN_SHOW[] = "show";
    static constexpr char TWEEN_HIDE[] = "hide";
    static constexpr char MOVIE_TRIGGER_END[] = "end";
    static constexpr char templatePath[] = "UI/Tutorial/TutorialUI";

    static TutorialUIPanel& instance();

    /// Switches the hint, after the old one has hidden unless `skipTween` is set.
    void showTutorial(TutorialUIState state, bool skipTween);
    TutorialUIState currentHint() const { return tutorialState.currentState(); }

    // The intro

    void ShowFirstDialog() { showLine(TutorialDialogState::firstLine); }
    void ShowSecondDialog() { showLine(TutorialDialogState::secondLine); }
    void ShowThirdDialog() { showLine(TutorialDialogState::thirdLine); }
    /// Plays on to the next pause, which is announced on the event bus.
    void SetTutorialTimelinePlay();
    void ContinueTimeline();

    /// The guide's words for a voice line, or for none.
    void setVoiceLine(const std::string& audioId);
    /// The text key of what the guide says to a hint without a voice line, or nothing.
    static std::string silentLine(TutorialUIState state);

private:
    TutorialUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void showLine(TutorialDialogState line);
    void ShowDialog(bool show);
    void startTween(const std::string& tweenId);
    void onTweenFinish(const std::string& tweenId);
    void onTimelineSignalTrigger(const std::string& key);

    StateControl<TutorialUIState>& tutorialState = attach<StateControl<TutorialUIState>>();
    TweenElement& tutorialGuideTween = attach<TweenElement>();
    AnimatorElement& tutorialAnimator = attach<AnimatorElement>("tutorialTimeline");
    TimelineElement& tutorialTimeline = attach<TimelineElement>("tutorialTimeline");
    StateControl<TutorialDialogState>& tutorialGuide = attach<StateControl<TutorialDialogState>>("guide");
    StateControl<TutorialDialogState>& tutorialDialog = attach<StateControl<TutorialDialogState>>("dialogBox");
    TweenElement& scaleUpTween = tutorialDialog.attach<TweenElement>();
    ButtonElement& end = attach<ButtonElement>("endButton");
    std::optional<std::string> currentTween;
    bool hasLine = false;
    bool dialogShown = false;
};

}  // namespace Kestin::Orvale
