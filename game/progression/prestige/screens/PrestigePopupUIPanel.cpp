/*
 * Shows what a prestige gives and costs, carries it out on a click and then hands over to the
 * congratulations popup. Both popups are single instances reused for each awaken level, so their
 * inquire methods must set everything that depends on the level before showing the panel. While
 * the prestige popup is open, a cost registration keeps the price colour and button in step with
 * the player's currency; hiding the popup drops it. The two free functions write the same
 * properties into whichever element is passed.
 */
#include "game/progression/prestige/screens/PrestigePopupUIPanel.h"

#include "game/config/CurrencyHelper.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/costs/NotEnoughCurrencyException.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

namespace Kestin::Orvale {

namespace {

std::string multiplierText(int multiplier) {
    return formatText("{0}x", multiplier);
}

/// The renderer's colour tag around a text.
std::string inRed(const std::string& text) {
    constexpr std::string_view tag = "color";
    return formatText("<{0}=#FF0000>{1}</{0}>", tag, text);
}

// An exception_ptr can be examined only by throwing it again. It must not be null, so call this
// only after hasException().
bool isNotEnoughCurrency(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NotEnoughCurrencyException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void showPrestigeSteps(UIElement& element, int awaken) {
    const PrestigeController& prestige = PrestigeController::instance();
    element.setProperty("current", multiplierText(prestige.getCurrent(awaken).rewardMultiplier));
    // A null next step means the last one is reached; "next" then takes a localized label in place
    // of a multiplier such as 3x.
    const AwakenPrestigeInfo* next = prestige.tryGetNext(awaken);
    if (next)
        element.setProperty("next", multiplierText(next->rewardMultiplier));
    else
        element.setProperty("next", LocalizationKey("Label_MAX"));
}

// The cost is dereferenced, so callers must first rule out the null that getNextCost gives at the
// last step.
void showPrestigeCost(UIElement& element, const CostPtr& cost, bool enough) {
    const std::string text = cost->toString();
    element.setProperty("cost", enough ? text : inRed(text));
}

REGISTER_PANEL(PrestigePopupUIPanel, "UI/Prestige/prestige_popup_panel");
REGISTER_PANEL(PrestigeCongratsPopUpUIPanel, "UI/Prestige/prestige_congrats_popup_panel");

// The prestige

PrestigePopupUIPanel& PrestigePopupUIPanel::instance() {
    static auto& panel = *new PrestigePopupUIPanel;
    return panel;
}

PrestigePopupUIPanel::PrestigePopupUIPanel() = default;

void PrestigePopupUIPanel::inquire(int awaken) {
    const PrestigeController& prestige = PrestigeController::instance();
    state.setCurrentState(CurrencyHelper::getCurrencyTypeFromAwaken(awaken));
    showPrestigeSteps(*this, awaken);
    setProperty("description", LocalizationKey(formatText("PrestigeUI_Text_{0}", awaken)));
    // The handler carries the awaken level, so it is set anew on each inquiry; one left from an
    // earlier inquiry would prestige the wrong level.
    prestigeButton.setLeftClick([this, awaken] { onPrestigeClicked(awaken); });

    // Dropped before the branch, so that a cost followed for another awaken level cannot overwrite
    // "cost", not even when this level has no next step.
    onCostEnoughReg = {};
    if (prestige.tryGetNext(awaken)) {
        // The same cost that the prestige charges, research included.
        const CostPtr cost = prestige.getNextCost(awaken);
        // Sets the starting state by hand; the registration below then passes on the changes.
        setCost(cost, CostHandler::hasEnough(cost));
        onCostEnoughReg = CostHandler::registerCostEnoughChange(
            cost, [this](const CostPtr& changed, bool enough) { setCost(changed, enough); });
    } else {
        setProperty("cost", LocalizationKey("Label_MAXED"));
    }
    NotifyController::instance().setNotifier(NotifierID::PRESTIGE, false);
    showPanel();
}

void PrestigePopupUIPanel::setCost(const CostPtr& cost, bool enough) {
    showPrestigeCost(*this, cost, enough);
    prestigeButton.setIsSelected(enough);
}

// The prestige itself decides whether the player can pay, whatever the button shows. A shortage
// leads to an offer of the shop, while another failure is only shown and leaves this popup open.
void PrestigePopupUIPanel::onPrestigeClicked(int awaken) {
    const Validation<bool> done = PrestigeController::instance().prestige(awaken);
    if (done.hasException()) {
        if (!isNotEnoughCurrency(done.exception())) {
            ConfirmationPopupUIPanel::instance().showException(done.exception());
            return;
        }
        ConfirmationPopupUIPanel::instance()
            .inquireException(done.exception(), "OK")
            .onSuccessCheck(ConfirmationResponse::Confirm, [this] {
                // The popup closes only if the player confirms; otherwise it stays open with its
                // cost still followed.
                hidePanel();
                GameStateMachine::instance().goToStateSafe(GameState::UI_Shop,
                                                           std::make_shared<ShopState::Param>(1.0f));
            });
        return;
    }
    // Read after the prestige, so this is the step just reached: going from level 2 to 3, it is
    // the entry for 3.
    const AwakenPrestigeInfo& reached = PrestigeController::instance().getCurrent(awaken);
    hidePanel();
    PrestigeCongratsPopUpUIPanel::instance().inquire(awaken, reached);
}

void PrestigePopupUIPanel::hidePanel() {
    // Without this, a change of currency would go on updating a hidden popup.
    onCostEnoughReg = {};
    AnimatedPopupUIPanelElement::hidePanel();
}

// The congratulations

PrestigeCongratsPopUpUIPanel& PrestigeCongratsPopUpUIPanel::instance() {
    static auto& panel = *new PrestigeCongratsPopUpUIPanel;
    return panel;
}

PrestigeCongratsPopUpUIPanel::PrestigeCongratsPopUpUIPanel() {
    dropCloseButton();
    // Locked from the start, opened by onShowAnimationEnd and locked again by hidePanel, so that
    // each showing begins with a button that cannot be pressed.
    backButton.setInteractable(false);
}

void PrestigeCongratsPopUpUIPanel::inquire(int awaken, const AwakenPrestigeInfo& step) {
    state.setCurrentState(CurrencyHelper::getCurrencyTypeFromAwaken(awaken));
    // Both multipliers go in as plain numbers, without the "x" that showPrestigeSteps adds.
    setProperty("income", step.rewardMultiplier);
    setProperty("damage", step.damageMultiplier);
    showPanel();
}

void PrestigeCongratsPopUpUIPanel::onShowAnimationEnd() {
    AnimatedPopupUIPanelElement::onShowAnimationEnd();
    backButton.setInteractable(true);
}

void PrestigeCongratsPopUpUIPanel::hidePanel() {
    AnimatedPopupUIPanelElement::hidePanel();
    backButton.setInteractable(false);
}

}  // namespace Kestin::Orvale
