#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zustage/ui/elements/SpriteElement.h"

namespace Kestin::Orvale {

/// The icon of a currency or a token, and how much of it the player holds.
class CurrencyItemElement : public SpriteElement {
public:
    // With `canDisable` it hides while there is none.
    CurrencyItemElement(CurrencyType type, bool canDisable);
    CurrencyItemElement(TokenType type, bool canDisable);
    /// The currency of an awaken level. It shows while an unlocked world pays in that.
    explicit CurrencyItemElement(int awaken);

    void setCurrency(const BigInteger& amount);
    void setCurrency(int amount);

private:
    bool canDisable;
    Registration onCurrencyChangeReg;
    Registration onWorldUnlockReg;
};

}  // namespace Kestin::Orvale
