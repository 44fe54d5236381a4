#pragma once

#include "game/world/costs/Cost.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/core/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The one way to pay: features ask here, and never take from the inventory or the daily limits themselves.
/// A null cost throws ArgumentOutOfRangeException.
namespace Kestin::Orvale::CostHandler {

// Cost texts, such as "Currency(Soft0,2.5e9)". A text that cannot be read throws.

CostPtr decodeCost(std::string_view text);
std::vector<CostPtr> decodeCosts(const std::vector<std::string>& texts);
CostPtr testDecodeCost(CostType kind, const std::vector<std::string>& arguments);

/// Throws InvalidCastException for a cost of another kind.
template <class Cost>
std::shared_ptr<const Cost> decodeCostAs(std::string_view text) {
    auto cost = std::dynamic_pointer_cast<const Cost>(decodeCost(text));
    return cost ? cost : throw InvalidCastException();
}

// These bind a cost in souls to the agent.
CostPtr decodeAgentSoulCost(std::string_view text, int agentIndex);
std::vector<CostPtr> decodeAgentSoulCosts(const std::vector<std::string>& texts, int agentIndex);

/// A price as a button shows it: "Free" for one of nothing, which must not read as a bare zero. That word is given as
/// its key, so that it follows a change of language.
Value priceText(const CostPtr& cost);

// Affordability

bool hasEnough(const ICost& cost);
bool hasEnough(const CostPtr& cost);
bool hasEnough(const std::vector<CostPtr>& costs);

/// Calls back when `hasEnough` flips, and never at once. A price in real money cannot be watched: it gives no handle.
Registration registerCostEnoughChange(const CostPtr& cost,
                                      std::function<void(const CostPtr& cost, bool enough)> onEnoughChange);
Registration registerCostEnoughChange(const std::vector<CostPtr>& costs,
                                      std::function<void(bool enough)> onEnoughChange);

// Paying. Test `hasException()`: an empty cost succeeds with false. Whatever is paid, nothing included, is saved
// within `AutoSaveController::purchaseSaveDelay`, together with what the caller buys with it in the same frame.

Validation<bool> consume(const ICost& cost);
Validation<bool> consume(const CostPtr& cost);
/// Takes nothing unless each cost can be paid.
Validation<std::vector<bool>> consume(const std::vector<CostPtr>& costs);

// Scaling

/// Amounts are truncated. A daily limit stays as it is, and real money throws NotSupportedException.
CostPtr multiply(const CostPtr& cost, double factor);

}  // namespace Kestin::Orvale::CostHandler
