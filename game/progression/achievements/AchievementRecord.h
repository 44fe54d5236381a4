#pragma once

#include "game/config/tables/MissionInfo.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <memory>
#include <string>
#include <utility>

namespace Kestin::Orvale {

/// How far the player has come with one achievement, and which of its tiers are paid.
struct AchievementRecord {
    AchievementRecord() = default;
    AchievementRecord(AchievementType type, std::string id) : type(type), id(std::move(id)) {}

    std::string key() const { return AchievementInfo::genKey(type, id); }
    /// The table has a row for it. Everything below throws KeyNotFoundException if not.
    bool isValid() const { return AchievementInfoManager::instance().containsKey(key()); }

    const AchievementInfo& info() const { return AchievementInfoManager::instance().at(key()); }
    int order() const { return info().order; }
    /// Every tier has been claimed.
    bool cleared() const { return claimedIndex >= std::ssize(info().progress) - 1; }
    /// The next tier. Throws IndexOutOfRangeException once the achievement is cleared.
    const AchievementLevelInfo& levelInfo() const { return elementAt(info().progress, claimedIndex + 1); }
    bool canClaim() const { return !cleared() && progressValue >= BigIntFloat(levelInfo().value); }

    AchievementType type{};
    std::string id;
    int claimedIndex = -1;  // of the last tier that was paid

    BigIntFloat progressValue;  // not saved: a load measures it again
};
BOOST_DESCRIBE_STRUCT(AchievementRecord, (), (type, id, claimedIndex))

using AchievementPtr = std::shared_ptr<const AchievementRecord>;

}  // namespace Kestin::Orvale
