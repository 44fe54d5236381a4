/*
 * Ties an arrow on the upgrade button to whether the player can pay, through one registration that
 * each new price replaces.
 */
#include "game/world/screens/LevelUpButtonElement.h"

#include "game/world/costs/CostHandler.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/containers/LocalizedText.h"

namespace Kestin::Orvale {

LevelUpButtonElement::LevelUpButtonElement(Action leftClick) : ButtonElement(std::move(leftClick)) {
    setNotifier(false);
}

void LevelUpButtonElement::setCurrentLevel(int level, bool maxed) {
    setProperty("level", maxed ? Value(LocalizationKey("Label_MAX"))
                               : Value(LocalizedText("Tower_Level", std::to_string(level))));
}

void LevelUpButtonElement::registerUpgradeCost(const CurrencyCost& cost, float multiplier) {
    const CostPtr price = CostHandler::multiply(std::make_shared<CurrencyCost>(cost), multiplier);
    // Set once from what the player has now; later changes arrive through the callback.
    setNotifier(CostHandler::hasEnough(price));
    onUpgradeCostReg =
        CostHandler::registerCostEnoughChange(price, [this](const CostPtr&, bool enough) { setNotifier(enough); });
}

void LevelUpButtonElement::unregisterUpgradeCost() {
    // The registration ends before the arrow goes off, so that no callback can switch it on again.
    onUpgradeCostReg = {};
    setNotifier(false);
}

}  // namespace Kestin::Orvale
