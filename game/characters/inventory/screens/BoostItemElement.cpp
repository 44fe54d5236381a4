#include "game/characters/inventory/screens/BoostItemElement.h"

#include "game/characters/items/StackableItem.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/progression/boosts/BoostMultiplierRecord.h"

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
    instantCash.follow(*this, "title", item.duration);
}

void BoostItemElement::showDuration(int seconds) {
    instantCash.stop();
    setProperty("title", clockTag + LocalizationResolver::localizeDuration(seconds));
}

}  // namespace Kestin::Orvale
