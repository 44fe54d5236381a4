#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

namespace Kestin::Orvale {

/// The button of a price. It follows whether the player can pay, and runs its action only then; otherwise it offers
/// what the shop has to make up the difference.
class CostButtonElement : public StateButtonElement<ActiveInactiveState> {
public:
    CostButtonElement() = default;
    CostButtonElement(CostPtr cost, Action spendAction) { setCost(std::move(cost), std::move(spendAction)); }

    /// The action does the paying.
    void setCost(CostPtr cost, Action spendAction);
    void setEnough(bool enough);
    /// Stops following what the player holds.
    void unregister() { costEnoughReg = {}; }

private:
    CostPtr _cost;
    Action _spendAction;
    Registration costEnoughReg;
};

}  // namespace Kestin::Orvale
