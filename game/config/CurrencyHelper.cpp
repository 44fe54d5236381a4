/*
 * Builds the sprite tags and animation keys of currencies and tokens, and sorts currencies into
 * their groups. The tags differ by prefix for the two kinds, whereas the animation keys share one
 * pattern.
 */
#include "game/config/CurrencyHelper.h"

#include "zuengine/foundation/core/Text.h"

#include <algorithm>

namespace Kestin::Orvale::CurrencyHelper {

namespace {

constexpr std::string_view gainAnimationPath = "CurrencyAnimation/{0}_{1}";

}  // namespace

bool isResearchCurrency(CurrencyType type) {
    return std::ranges::find(ResearchCurrencyTypes, type) != ResearchCurrencyTypes.end();
}

CurrencyType getCurrencyTypeFromAwaken(int awaken) {
    // The awaken level is a position in SoftCurrencyTypes: 0 gives Soft0, 1 gives Soft1, and -1 or
    // 2 throws. std::ssize is signed, so it compares cleanly with an int.
    if (awaken < 0 || awaken >= std::ssize(SoftCurrencyTypes))
        throw ArgumentNullException(formatText("No CurrencyType available for awaken {0}", awaken));
    return SoftCurrencyTypes[awaken];
}

std::string toRichTextSprite(CurrencyType type) {
    return formatText("<sprite name=currency_{0}>", type);
}

std::string toRichTextSprite(TokenType type) {
    return formatText("<sprite name=token_{0}>", type);
}

std::string setRichTextSpritePrefix(CurrencyType type, std::string_view text) {
    return toRichTextSprite(type).append(text);
}

std::string getAssetKey(CurrencyType type, int index) {
    return formatText(gainAnimationPath, type, index);
}

std::string getAssetKey(TokenType type, int index) {
    return formatText(gainAnimationPath, type, index);
}

}  // namespace Kestin::Orvale::CurrencyHelper
