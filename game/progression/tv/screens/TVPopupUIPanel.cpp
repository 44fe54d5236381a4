/*
 * Fills the popup with the current map's reward each time it is shown, and claims that reward when
 * the watch button is pressed. Both steps read the map ID afresh and go through TVDropController.
 * The claim answers later through onComplete, which decides whether the popup closes and whether
 * the reward and rating popups follow.
 */
#include "game/progression/tv/screens/TVPopupUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/BlingTweenElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/appstore/screens/RatingPopupUIPanel.h"
#include "game/progression/tv/TVDropController.h"
#include "game/world/progress/UserProfileController.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

REGISTER_PANEL(TVPopupUIPanel, "UI/Popup/tv_popup_panel");

TVPopupUIPanel& TVPopupUIPanel::instance() {
    static auto& panel = *new TVPopupUIPanel;
    return panel;
}

TVPopupUIPanel::TVPopupUIPanel() : offer(attach<SubUIElement<RewardItemElement>>("offer")) {
    attach<BlingTweenElement>("bling");
    attach<AutoPlayTweenElement>("rotateBg", "rotate", true);
    attach<ButtonElement>("watchButton", [this] { OnWatchButtonClicked(); });
}

void TVPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    const RewardPtr reward = TVDropController::instance().offeredReward(UserProfileController::instance().mapID());
    // With no reward on offer the slot is emptied, so that one from an earlier show does not stay
    // in view.
    offer.setContent(reward ? RewardItemElement::named(reward) : nullptr);
}

void TVPopupUIPanel::OnWatchButtonClicked() {
    TVDropController::instance()
        .activateTV(UserProfileController::instance().mapID())
        .onComplete([this](const Validation<bool>& claimed) {
            // The exception is tested before value() is read. A failure and an unfinished ad both
            // leave the popup open.
            if (claimed.hasException()) {
                ConfirmationPopupUIPanel::instance().showException(claimed.exception());
                return;
            }
            if (!claimed.value())
                return;  // the ad was not watched to its end
            hidePanel();
            // The state is asked here because it may have changed while the claim ran. The rating
            // inquiry waits for the queue to complete, whatever its result.
            if (GameStateMachine::instance().currentState() != GameState::Battle)
                return;
            ConfirmReceiveInventoryPopupUIPanel::instance().showQueue().onComplete(
                [](const Validation<bool>&) { RatingPopupUIPanel::instance().inquire(); });
        });
}

}  // namespace Kestin::Orvale
