#pragma once

#include "game/config/ItemTypes.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

/// A payment found too little of a currency. The shop reads which one, to offer more of it.
class NotEnoughCurrencyException : public BypassLocalizedException {
public:
    explicit NotEnoughCurrencyException(CurrencyType type);

    CurrencyType type;
};

}  // namespace Kestin::Orvale
