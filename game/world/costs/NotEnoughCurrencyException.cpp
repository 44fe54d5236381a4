/*
 * Builds its message when constructed, in the language of that moment, and keeps the currency type
 * so that a handler can tell which one ran short.
 */
#include "game/world/costs/NotEnoughCurrencyException.h"

#include "game/config/text/LocalizationResolver.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/core/Text.h"

namespace Kestin::Orvale {

NotEnoughCurrencyException::NotEnoughCurrencyException(CurrencyType type)
    : BypassLocalizedException(formatText(LocalizationKey("Exception_NotEnoughMoneyCustom").localized(),
                                          LocalizationResolver::localizedCurrencyType(type))),
      type(type) {}

}  // namespace Kestin::Orvale
