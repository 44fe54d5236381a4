/*
 * Binds a text property of a UI element to a balance or an idle rate. Each function writes the
 * present value once, then hands the same writer to the observable sources and returns the
 * registration. The writer holds the element by reference, so the registration must end before the
 * element does.
 */
#include "game/flow/widgets/Balance.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/progression/boosts/BoostController.h"
#include "game/shop/products/ShopController.h"
#include "game/world/idle/IdleCashController.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/ui/core/UIElement.h"

namespace Kestin::Orvale {

Registration Balance::showMoney(UIElement& element, std::string property, CurrencyType currency) {
    const auto write = [&element, property = std::move(property), currency] {
        element.setProperty(
            property, BigIntegerExtension::toDisplayString(InventoryController::instance().getCurrency(currency)));
    };
    // Fills the property now, without waiting for the first change.
    write();
    return InventoryController::instance().currencyMap()->monitor(currency, write);
}

Registration Balance::showTokens(UIElement& element, std::string property, TokenType token) {
    // The writer keeps its own copy of the key, as it runs long after this call.
    const std::string id = TokenItem::genKey(token);
    const auto write = [&element, property = std::move(property), id] {
        element.setProperty(property, toText(InventoryController::instance().getStackableAmount(id)));
    };
    write();
    return InventoryController::instance().getStackableMap(StackableType::Token)->monitor(id, write);
}

Registration Balance::showIdleRate(UIElement& element, std::string property, CurrencyType currency) {
    const auto write = [&element, property = std::move(property), currency] {
        element.setProperty(property,
                            IdleCashController::instance().GetBoostedAllWorldIdleCashRate(currency).toString());
    };
    write();
    // The rate is written anew on a change in any of three sources: this currency's idle cash, the
    // active boosts or the shop's lasting multiplier. Without one of them, the text would stay
    // stale until another changed.
    return RegistrationGroup{
        IdleCashController::instance().totalMultipliedIdleCash()->monitor(currency, write),
        BoostController::instance().totalActiveBoostMultiplierSeq()->onAnyChange(write),
        ShopController::instance().foreverIdleMultiplier().explicitHandle([write](int) { write(); })};
}

}  // namespace Kestin::Orvale
