/*
 * Shows a cost's price and turns the player's answer into a future: true from the yes button,
 * false when the popup is closed or hidden. Callers go through inquire, which opens the popup only
 * for costs that ask for confirmation.
 */
#include "game/flow/popups/ConfirmSpendingPopupUIPanel.h"

#include "game/flow/popups/PopupTiming.h"
#include "game/flow/states/Registry.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/concurrent/Futures.h"

namespace Kestin::Orvale {

REGISTER_PANEL(ConfirmSpendingPopupUIPanel, "UI/Popup/confirmation_spending_popup_panel");

ConfirmSpendingPopupUIPanel& ConfirmSpendingPopupUIPanel::instance() {
    static auto& panel = *new ConfirmSpendingPopupUIPanel;
    return panel;
}

ConfirmSpendingPopupUIPanel::ConfirmSpendingPopupUIPanel() {
    attach<ButtonElement>("yesButton", [this] { delayedHideAndResolve(hideDelayAfterTap, true); });
}

// A null cost throws here, before there is any future to carry the failure.
Future<bool> ConfirmSpendingPopupUIPanel::inquire(const CostPtr& cost) {
    if (!cost)
        throw ArgumentNullException();
    return cost->showConfirm() ? enquire(cost) : Futures::sTrue();
}

void ConfirmSpendingPopupUIPanel::setData(const CostPtr& cost) {
    setProperty("cost", CostHandler::priceText(cost));
}

}  // namespace Kestin::Orvale
