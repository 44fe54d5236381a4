/*
 * Answers questions about one accessory by joining its stored id and level with the config tables:
 * the id leads to the info row, its tier to the list of levels, and the level to one entry of that
 * list.
 */
#include "game/characters/accessories/AccessoryItem.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/config/tables/AccessoryInfo.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {

const AccessoryInfo& AccessoryItem::info() const {
    return AccessoryInfoManager::instance().at(id);
}

int AccessoryItem::tier() const {
    return info().tier;
}

AccessoryType AccessoryItem::type() const {
    return info().type;
}

const AccessoryLevelInfo& AccessoryItem::tierInfo() const {
    return AccessoryLevelInfoManager::instance().at(tier());
}

const AccessoryInfoRow& AccessoryItem::levelInfo() const {
    const auto& levels = tierInfo().list;
    // Levels count from 1 and the list from 0. A level beyond the table uses the last row: level
    // 12 of 10 reads index 9.
    return elementAt(levels, std::min(level, static_cast<int>(levels.size())) - 1);
}

float AccessoryItem::multiplier() const {
    return levelInfo().multiplier;
}

std::string AccessoryItem::multiplierText() const {
    return formatNumber(multiplier(), "0.##");
}

int AccessoryItem::levelUpAmount() const {
    return levelInfo().levelUpAmount;
}

bool AccessoryItem::isMaxed() const {
    return level >= std::ssize(tierInfo().list);
}

bool AccessoryItem::isActive() const {
    return AccessoryController::instance().activeAccessoryMap()->TryGetValue(type()) == id;
}

std::string AccessoryItem::description() const {
    // One that gives nothing yet tells what it will do once it has levelled up, not that it adds 0%.
    const auto& levels = tierInfo().list;
    // Used as it stands, level is the index of the next level's row, and the isMaxed test keeps it
    // inside the list. A next multiplier of 1.5 is told as 50%.
    const float told = givesBonus() || isMaxed() ? multiplier() : elementAt(levels, level).multiplier;
    return formatText(info().descriptionFormat.localized(), formatNumber(told - 1, "P0"));
}

}  // namespace Kestin::Orvale
