#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <functional>
#include <string>

/// Figures of the game's state that missions, achievements and statistics have in common. A watch reports each new
/// figure, and never the present one.
namespace Kestin::Orvale::Measures {

using Report = std::function<void(const BigInteger& figure)>;

/// 0 without an agent.
int highestAgentLevel();
/// The level of each agent that is added or changed.
Registration watchAgentLevels(Report report);

int unlockedWorldCount();
int unlockedFloorCount(const std::string& mapID);
/// The world's count, whenever it gains a floor.
Registration watchUnlockedFloors(const std::string& mapID, Report report);

/// The amount held.
Registration watchCurrency(CurrencyType currency, Report report);

}  // namespace Kestin::Orvale::Measures
