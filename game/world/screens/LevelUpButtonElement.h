#pragma once

#include "game/world/costs/Cost.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

/// Shows the level of an agent or a building, with an arrow while the next one can be paid for.
class LevelUpButtonElement : public ButtonElement {
public:
    explicit LevelUpButtonElement(Action leftClick = nullptr);

    void setCurrentLevel(int level, bool maxed);
    void setNotifier(bool enabled) { arrow.setEnabled(enabled); }

    /// Keeps the arrow in step with whether the player has `multiplier` times the cost.
    void registerUpgradeCost(const CurrencyCost& cost, float multiplier);
    /// Also switches the arrow off.
    void unregisterUpgradeCost();

private:
    AutoPlayTweenElement& arrow = attach<AutoPlayTweenElement>("arrow", "available", true);
    Registration onUpgradeCostReg;
};

}  // namespace Kestin::Orvale
