#pragma once

#include "game/config/ItemTypes.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Kestin::Orvale {

struct AccessoryInfo;
struct AccessoryInfoRow;
struct AccessoryLevelInfo;

/// The player's progress with one accessory. Whatever reads a table row throws KeyNotFoundException if there is none.
struct AccessoryItem {
    std::string id;
    int level = 1;
    int amount = 0;  // copies collected towards the next level

    const AccessoryInfo& info() const;
    int tier() const;
    AccessoryType type() const;
    const AccessoryLevelInfo& tierInfo() const;
    const AccessoryInfoRow& levelInfo() const;
    float multiplier() const;
    /// The multiplier as the tile and the card both print it after their "x": "1.16", "1.5".
    std::string multiplierText() const;
    /// The first level of the first tier changes nothing.
    bool givesBonus() const { return multiplier() > 1; }
    int levelUpAmount() const;

    bool isMaxed() const;
    /// Never obtained.
    bool isLocked() const { return level <= 1 && amount < 1; }
    bool isActive() const;
    std::string description() const;
};
BOOST_DESCRIBE_STRUCT(AccessoryItem, (), (id, level, amount))

using AccessoryPtr = std::shared_ptr<const AccessoryItem>;

}  // namespace Kestin::Orvale
