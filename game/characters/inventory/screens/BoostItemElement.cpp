#include "game/characters/inventory/screens/BoostItemElement.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/progression/boosts/BoostMultiplierRecord.h"
#include "game/world/idle/IdleCashController.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

namespace {

constexpr char clockTag[] = "<sprite name=clock3>";

}  // namespace

void BoostItemElement::setBoost(const BoostItem& item) {
    setSpriteName(SpriteResolver::getFrameSpriteName(item));
    icon.setSpriteName(SpriteResolver::getSpriteName(item));
    icon.setProperty("duration", std::string());
    showDuration(item.duration);
}

void BoostItemElement::setBoost(const BoostMultiplierRecord& record) {
    setSpriteName(SpriteResolver::getBoostFrameSpriteName(record.multiplier, record.boostType));
    icon.setSpriteName(SpriteResolver::getBoostSpriteName(record.multiplier, record.boostType));
    icon.setProperty("duration", std::string());
    showDuration(record.duration);
}

void BoostItemElement::setInstantCash(const InstantCashItem& item) {
    setSpriteName(SpriteResolver::getFrameSpriteName(item));
    icon.setSpriteName(SpriteResolver::getSpriteName(item));
    icon.setProperty("duration", LocalizationResolver::localizeDuration(item));
    instantCashGainDict.clear();

    const int seconds = item.duration;
    const auto& displayed = InventoryController::instance().currencyDisplayVar();
    setIdleCashDisplay(seconds, displayed.getValue());
    onCurrencyTypeChangeReg =
        displayed.explicitHandle([this, seconds](CurrencyType currency) { setIdleCashDisplay(seconds, currency); });
    onIdleCashChange = IdleCashController::instance().totalMultipliedIdleCash()->registerNewValue(
        [this, seconds](CurrencyType currency, const BigIntFloat&, const BigIntFloat&) {
            const auto cached = instantCashGainDict.find(currency);
            if (cached == instantCashGainDict.end())
                return;
            cached->second = InventoryController::instance().calculateInstantCash(seconds, currency);
            if (currency == InventoryController::instance().currencyDisplayVar().getValue())
                setIdleCashDisplay(seconds, currency);
        });
}

void BoostItemElement::setIdleCashDisplay(int seconds, CurrencyType currency) {
    auto cached = instantCashGainDict.find(currency);
    if (cached == instantCashGainDict.end())
        cached = instantCashGainDict
                     .emplace(currency, InventoryController::instance().calculateInstantCash(seconds, currency))
                     .first;
    setProperty("title", CurrencyHelper::toRichTextSprite(currency) + "+" + cached->second.toString());
}

void BoostItemElement::showDuration(int seconds) {
    setProperty("title", clockTag + LocalizationResolver::localizeDuration(seconds));
}

}  // namespace Kestin::Orvale
