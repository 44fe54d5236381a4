/*
 * Heads a row with a picture and a title that stays in the current language. Each constructor
 * picks a sprite name and a function that produces the title, and hands both to `show`, which sets
 * them and runs the function again whenever the language changes.
 */
#include "game/shop/products/screens/BannerElement.h"

#include "game/config/art/RuntimeArtResolver.h"
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

BannerElement::BannerElement(const ProductInfo& product) {
    const ProductInfo* row = &product;  // rows live as long as the process
    show(SpriteResolver::getBannerSpriteName(product.productId),
         [row] { return LocalizationResolver::localizeTitle(*row); });
}

// The type is copied out, so the title function does not depend on the calendar row.
BannerElement::BannerElement(const DailyRewardInfo& calendar) {
    const DailyRewardType type = calendar.type;
    show(SpriteResolver::getBannerSpriteName(type),
         [type] { return LocalizationResolver::localizedDailyReward(type); });
}

// The key is captured by value because the function runs again long after the argument is gone.
BannerElement::BannerElement(const std::string& bannerName, const std::string& textKey) {
    show(SpriteResolver::getBannerSpriteName(bannerName),
         [textKey] { return LocalizationInfoManager::instance().getString(textKey); });
}

// Takes a function instead of a finished text, as a text would stay in the language it was made
// in.
void BannerElement::show(const std::string& spriteName, std::function<std::string()> title) {
    banner.setSpriteName(RuntimeArtResolver::getShopArt(spriteName));
    // Has to run before the function is moved into the callback below.
    setProperty("name", title());
    // The callback captures `this`, so its registration is kept in the element.
    onLanguageChangeReg = LanguageManager::instance().registerOnLanguageChange(
        [this, title = std::move(title)](const ZuLanguage&) { setProperty("name", title()); });
}

}  // namespace Kestin::Orvale
