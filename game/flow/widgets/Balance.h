#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"

#include <string>

namespace ZuStage {
class UIElement;
}

namespace Kestin::Orvale {

/// Writes the player's wealth to a property of an element, now and at every change. The element keeps the handle.
namespace Balance {

Registration showMoney(UIElement& element, std::string property, CurrencyType currency);
Registration showTokens(UIElement& element, std::string property, TokenType token);
/// The idle income a second of all worlds that pay in the currency, with the boosts in force.
Registration showIdleRate(UIElement& element, std::string property, CurrencyType currency);

}  // namespace Balance

}  // namespace Kestin::Orvale
