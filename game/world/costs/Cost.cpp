/*
 * Turns each kind of cost into the text a button shows: a store price, a currency or token sprite
 * with its amount, or a soul's name with its count. The soul cost looks its agent up at each call,
 * so a change of index takes effect at once.
 */
#include "game/world/costs/Cost.h"

#include "game/config/CurrencyHelper.h"
#include "game/config/tables/AgentInfo.h"
#include "game/shop/store/IAPController.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/numbers/NumberText.h"

namespace Kestin::Orvale {

std::string IapCost::toString() const {
    return IAPController::instance().fetchProductLocalizedPrice(productId);
}

std::string CurrencyCost::toString() const {
    return CurrencyHelper::toRichTextSprite(currencyType) + BigIntegerExtension::toDisplayString(amount);
}

std::string TokenCost::toString() const {
    return CurrencyHelper::toRichTextSprite(tokenType) + toText(amount);
}

std::string AgentSoulCost::toString() const {
    // The localized pattern takes the agent's name first, and the result goes into the second
    // pattern: an amount of 5 ends in "x5".
    const std::string name = formatText(LocalizationKey("Item_AgentSoul_Specific").localized(), info().displayName);
    return formatText("{0} x{1}", name, amount);
}

const AgentInfo& AgentSoulCost::info() const {
    return AgentInfoManager::instance().get(index, 0);
}

const std::string& AgentSoulCost::spriteName() const {
    return info().iconName;
}

int AgentSoulCost::rarity() const {
    return info().rarity;
}

std::string DailyLimitCost::toString() const {
    Logging::logWarning("DailyLimitCost ToString() is not supported");
    return "ERROR";
}

}  // namespace Kestin::Orvale
