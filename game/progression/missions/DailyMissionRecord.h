/*
 * Holds the progress and claim flag of a daily mission, and reads its target from the mission
 * table.
 */
#pragma once

#include "game/config/tables/MissionInfo.h"

#include <memory>

namespace Kestin::Orvale {

/// Today's state of one daily mission.
struct DailyMissionRecord {
    DailyMissionRecord() = default;
    explicit DailyMissionRecord(DailyMissionType type) : type(type) {}

    const DailyMissionInfo& info() const { return DailyMissionInfoManager::instance().at(type); }
    // Reaching the target exactly is enough. Claiming leaves `progress` alone, so a claimed
    // mission still counts as cleared.
    bool cleared() const { return progress >= info().value; }

    int progress = 0;
    bool claimed = false;
    DailyMissionType type{};
};
BOOST_DESCRIBE_STRUCT(DailyMissionRecord, (), (progress, claimed, type))

using DailyMissionPtr = std::shared_ptr<const DailyMissionRecord>;

}  // namespace Kestin::Orvale
