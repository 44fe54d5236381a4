#pragma once

#include "game/config/tables/GardenInfo.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace Kestin::Orvale {

/// One room of the garden. It is active while it is under construction.
struct GardenRecord final : ITimed {
    GardenRecord() = default;
    explicit GardenRecord(GardenType type) : type(type) {}

    std::shared_ptr<GardenRecord> Clone() const { return std::make_shared<GardenRecord>(*this); }

    DateTime startTime() const override { return startUpgradeTime.value_or(DateTime::minValue()); }
    DateTime expiryTime() const override;

    /// The level in effect, by the clock.
    int currentLevel() const;
    bool isUnlocked() const { return currentLevel() > 0; }
    /// How many agents the garden screen shows in the room.
    int agentDisplayCount() const;

    const GardenInfo& info() const;
    /// Throws IndexOutOfRangeException while the room is locked.
    const GardenLevelInfo& levelInfo() const;
    /// The level to build next, or that is being built. Throws IndexOutOfRangeException at the top level.
    const GardenLevelInfo& nextLevelInfo() const;

    GardenType type{};
    int level = 0;  // raised as soon as a construction starts
    std::optional<DateTime> startUpgradeTime;
    std::optional<TimeSpan> constructionTime;  // less what was skipped
};
BOOST_DESCRIBE_STRUCT(GardenRecord, (), (type, level, startUpgradeTime, constructionTime))

using GardenRecordPtr = std::shared_ptr<const GardenRecord>;

}  // namespace Kestin::Orvale
