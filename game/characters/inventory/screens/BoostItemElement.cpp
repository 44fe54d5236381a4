#include "game/characters/inventory/screens/BoostItemElement.h"

#include "game/characters/items/StackableItem.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/progression/boosts/BoostMultiplierRecord.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

namespace {

// A no-break space keeps the clock off the first letter in every script: right to left, Arabic's hour sign has no
// room of its own beside it.
constexpr char clockTag[] = "<sprite name=clock3>\u00A0";

}  // namespace

void BoostItemElement::setBoost(const BoostItem& item) {
    setSpriteName(SpriteResolver::getFrameSpriteName(item));
    icon.setSpriteName(SpriteResolver::getSpriteName(item));
    icon.setProperty("duration", std::string());
    localizeWith([this, seconds = item.duration] { showDuration(seconds); });
}

void BoostItemElement::setBoost(const BoostMultiplierRecord& record) {
    setSpriteName(SpriteResolver::getBoostFrameSpriteName(record.multiplier, record.boostType));
    icon.setSpriteName(SpriteResolver::getBoostSpriteName(record.multiplier, record.boostType));
    icon.setProperty("duration", std::string());
    localizeWith([this, seconds = record.duration] { showDuration(seconds); });
}

void BoostItemElement::setInstantCash(const InstantCashItem& item) {
    setSpriteName(SpriteResolver::getFrameSpriteName(item));
    icon.setSpriteName(SpriteResolver::getSpriteName(item));
    instantCash.follow(*this, "title", item.duration);
    localizeWith([this, seconds = item.duration] {
        icon.setProperty("duration", LocalizationResolver::localizeDuration(seconds));
    });
}

void BoostItemElement::localizeWith(std::function<void()> localize) {
    localize();
    // A card stays while its stack does, which may be long after the player picked another language.
    languageReg = LanguageManager::instance().registerOnLanguageChange(
        [localize = std::move(localize)](const ZuLanguage&) { localize(); });
}

void BoostItemElement::showDuration(int seconds) {
    instantCash.stop();
    setProperty("title", clockTag + LocalizationResolver::localizeDuration(seconds));
}

}  // namespace Kestin::Orvale
