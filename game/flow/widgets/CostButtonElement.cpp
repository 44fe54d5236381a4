/*
 * Ties a button to a price: setCost stores the cost and the action, writes the price and follows
 * whether the player has enough, and setEnough picks what a click does at each change.
 */
#include "game/flow/widgets/CostButtonElement.h"

#include "game/shop/products/screens/NotEnoughCostPopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"

namespace Kestin::Orvale {

void CostButtonElement::setCost(CostPtr cost, Action spendAction) {
    // The old cost's registration goes first, so that it cannot report on a cost that is being
    // replaced. setEnough reads both members, so they are stored before it is called.
    unregister();
    _cost = std::move(cost);
    _spendAction = std::move(spendAction);
    setEnough(CostHandler::hasEnough(_cost));
    setProperty("cost", CostHandler::priceText(_cost));
    costEnoughReg =
        CostHandler::registerCostEnoughChange(_cost, [this](const CostPtr&, bool enough) { setEnough(enough); });
}

void CostButtonElement::setEnough(bool enough) {
    setInteractable(enough);
    setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    // While the player is short, a Purchasing cost gets no click action, and any other type gets
    // the popup.
    if (enough || _cost->type() == CostType::Purchasing)
        setLeftClick(enough ? _spendAction : nullptr);
    else
        setLeftClick([cost = _cost] { NotEnoughCostPopupUIPanel::instance().inquire(cost); });
}

}  // namespace Kestin::Orvale
