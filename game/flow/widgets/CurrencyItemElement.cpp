/*
 * Shows how much of a currency or token the inventory holds, reading it once at construction and
 * again whenever that entry of the observed map changes. The constructor for an awaken level
 * builds on the currency one and also follows the world records, which then decide whether the
 * element is shown. The callbacks capture the element, which holds their registrations as members.
 */
#include "game/flow/widgets/CurrencyItemElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/CurrencyHelper.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale {

CurrencyItemElement::CurrencyItemElement(CurrencyType type, bool canDisable)
    : SpriteElement("item_currency_" + toText(type)), canDisable(canDisable) {
    // One closure serves both the first fill and every later change. It holds the type by value,
    // since the parameter is gone by then.
    const auto refresh = [this, type] { setCurrency(InventoryController::instance().getCurrency(type)); };
    refresh();
    onCurrencyChangeReg = InventoryController::instance().currencyMap()->monitor(type, refresh);
}

CurrencyItemElement::CurrencyItemElement(TokenType type, bool canDisable)
    : SpriteElement("item_token_" + toText(type)), canDisable(canDisable) {
    // The same key reads the amount and picks the map entry to monitor, so the two cannot differ.
    const std::string id = TokenItem::genKey(type);
    const auto refresh = [this, id] { setCurrency(InventoryController::instance().getStackableAmount(id)); };
    refresh();
    onCurrencyChangeReg = InventoryController::instance().getStackableMap(StackableType::Token)->monitor(id, refresh);
}

// Passing false for canDisable keeps changes of the amount from calling setEnabled, so visibility
// rests on the worlds alone: an amount of zero stays in view once a matching world is unlocked.
CurrencyItemElement::CurrencyItemElement(int awaken)
    : CurrencyItemElement(CurrencyHelper::getCurrencyTypeFromAwaken(awaken), false) {
    const auto refresh = [this, type = CurrencyHelper::getCurrencyTypeFromAwaken(awaken)] {
        // One unlocked world with this currency is enough; with no records at all the element is
        // hidden.
        bool earned = false;
        for (const WorldRecordPtr& world : UserProfileController::instance().worldRecordMap()->Values())
            earned = earned || (world->unlocked && world->currencyType() == type);
        setEnabled(earned);
    };
    refresh();
    onWorldUnlockReg = UserProfileController::instance().worldRecordMap()->onAnyChange(refresh);
}

void CurrencyItemElement::setCurrency(const BigInteger& amount) {
    // The amount is written below even when this hides the element, so the text is current when it
    // shows again.
    if (canDisable)
        setEnabled(amount.sign() > 0);
    setProperty("amount", BigIntegerExtension::toDisplayString(amount));
}

void CurrencyItemElement::setCurrency(int amount) {
    if (canDisable)
        setEnabled(amount > 0);
    setProperty("amount", toText(amount));
}

}  // namespace Kestin::Orvale
