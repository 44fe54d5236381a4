/*
 * Shows the course of a bounty fight to the player, from the opening animation to the outcome.
 * setUp() stores the duration and title, onPanelShown() plays the opening, and its end starts the
 * fight through the controller; startBattle() then sets the countdown going. Both outcome panels
 * and a confirmed cancel lead to the world map, where leaving the combat state cleans the fight
 * up.
 */
#include "game/modes/bounty/screens/BountyMissionCombatUIPanel.h"

#include "game/flow/camera/BountyCameraController.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/modes/bounty/combat/BountyCombatController.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr char startState[] = "ani_bounty_start_combat";

void leaveForTheWorldMap() {
    GameStateMachine::instance().goToState(GameState::UI_WorldMap);
}

}  // namespace

REGISTER_PANEL(BountyMissionCombatUIPanel, "UI/BountyMission/bounty_mission_combat_panel");

BountyMissionCombatUIPanel& BountyMissionCombatUIPanel::instance() {
    static auto& panel = *new BountyMissionCombatUIPanel;
    return panel;
}

BountyMissionCombatUIPanel::BountyMissionCombatUIPanel()
    : victoryRewards(victory.attach<UISequence<RewardItemElement>>("rewardList")) {
    cancel.setLeftClick([this] { onClickCancel(); });
    victoryClose.setLeftClick([this] { onClickVictoryClose(); });
    defeatClose.setLeftClick([this] { onClickDefeatClose(); });
    startAnimation.setFinishCallback([this] { onStartAnimationEnd(); });
    // The panel is built hidden, and stays so until it is shown.
    setEnabled(false);
}

void BountyMissionCombatUIPanel::setUp(float duration, const std::string& title) {
    // A countdown left from an earlier fight is stopped and hidden; the new one first starts in
    // startBattle().
    combatTimer.pause();
    combatDuration_ = duration;
    setProperty("missionTitle", title);
    combatTimer.setEnabled(false);
}

void BountyMissionCombatUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // The panel is one instance for all fights, so the outcome of the last one has to be hidden
    // again.
    victory.setEnabled(false);
    defeat.setEnabled(false);
    startAnimation.setEnabled(true);
    // No way out during the opening: startBattle() gives the button back.
    cancel.setInteractable(false);
    if (BountyCombatController* fight = BountyCombatController::tryGetInstance())
        fight->sceneObject().setActive(true);
    startAnimation.setAnimatorState(startState);
}

void BountyMissionCombatUIPanel::onStartAnimationEnd() {
    // The opening is taken away first, then the fight starts, and only then is the camera's
    // scrolling checked.
    startAnimation.setEnabled(false);
    BountyCombatController::instance().startBattle();
    BountyCameraController::instance().CheckCameraScrolling();
}

void BountyMissionCombatUIPanel::startBattle() {
    cancel.setInteractable(true);
    combatTimer.setEnabled(true);
    combatTimer.start(combatDuration_);
}

void BountyMissionCombatUIPanel::startVictoryAnimation(const std::vector<RewardPtr>& rewards) {
    std::vector<std::shared_ptr<RewardItemElement>> cards;
    for (const RewardPtr& reward : rewards)
        cards.push_back(RewardItemElement::named(reward));
    // The cards are in place before the victory panel is switched on. An empty reward list gives
    // an empty row.
    victoryRewards.setSequence(cards);
    victory.setEnabled(true);
}

int BountyMissionCombatUIPanel::victoryRewardCount() const {
    // Before the first win there may be no sequence yet, which counts as 0.
    return victoryRewards.sequence() ? victoryRewards.sequence()->Count() : 0;
}

void BountyMissionCombatUIPanel::startLoseAnimation() {
    defeat.setEnabled(true);
}

void BountyMissionCombatUIPanel::pauseTimer() {
    combatTimer.pause();
}

void BountyMissionCombatUIPanel::onClickCancel() {
    combatTimer.pause();
    // The monsters' move state reads this flag on each update, so they stand still while the
    // question is open.
    BountyCombatController::instance().pause = true;
    ConfirmationPopupUIPanel::instance()
        .ask("BountyUI_LeaveTitle", "Message_ConfirmQuitBattle", ConfirmationType::Notification)
        .onSuccess(whileAlive([this](ConfirmationResponse answer) {
            // Looked up anew, since the fight may have gone or ended while the popup was open. In
            // both cases the answer is dropped, and neither the pause nor the timer is touched.
            BountyCombatController* fight = BountyCombatController::tryGetInstance();
            if (!fight || fight->gameOver)
                return;
            if (answer == ConfirmationResponse::Confirm) {
                leaveForTheWorldMap();  // the ticket stays spent, and nothing is paid
                return;
            }
            fight->pause = false;
            combatTimer.start();
        }));
}

void BountyMissionCombatUIPanel::onClickVictoryClose() {
    victory.setEnabled(false);
    // The map waits until the queue of received items has been shown, and is opened even if that
    // fails.
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue().onComplete(
        [](const Validation<bool>&) { leaveForTheWorldMap(); });
}

void BountyMissionCombatUIPanel::onClickDefeatClose() {
    leaveForTheWorldMap();
}

}  // namespace Kestin::Orvale
