/*
 * Fills the accessory tile from one item when it is constructed. The tile does not follow later
 * changes, so new progress needs a new tile.
 */
#include "game/characters/accessories/screens/AccessoryItemElement.h"

#include "game/characters/accessories/AccessoryItem.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/config/text/LocalizationInfo.h"

namespace Kestin::Orvale {

AccessoryItemElement::AccessoryItemElement(const AccessoryItem& item) {
    setCurrentState(item.tier());
    setProperty("level", item.level);
    const bool maxed = item.isMaxed();
    const int needed = item.levelUpAmount();
    setProperty("progress", maxed ? LocalizationInfoManager::instance().getString("Label_MAX")
                                  : formatText("{0}/{1}", item.amount, needed));
    // The bar is hidden only at level 1 of a tier that has no further level, where there is
    // nothing to fill.
    fillContainer.setEnabled(!(item.level == 1 && maxed));
    // A needed amount of 0 counts as full, which also avoids dividing by it; 3 of 4 gives 0.75.
    fillContainer.setFill(maxed || needed <= 0 ? 1.0f : static_cast<float>(item.amount) / static_cast<float>(needed));
    // The empty text marks an item without a bonus. setMultiplierEnable reads it, so it has to be
    // set first.
    multiplierText = item.givesBonus() ? item.multiplierText() : std::string();
    setMultiplierEnable(true);

    base.setSpriteName("accessory_base_" + toText(item.type()));
    const std::string& icon = item.info().iconPath;
    part.setEnabled(!icon.empty());
    if (!icon.empty())
        part.setSpriteName(icon);
}

void AccessoryItemElement::setMultiplierEnable(bool enabled) {
    enabled = enabled && !multiplierText.empty();  // no "x1.00" on one that gives nothing
    multiplier.setEnabled(enabled);
    if (enabled)
        multiplier.setProperty("multiplier", multiplierText);
    else
        multiplier.removeProperty("multiplier");
}

}  // namespace Kestin::Orvale
