#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace Kestin::Orvale {

struct DailyRewardInfo;
struct DailyRewardItemInfo;

/// The player's place in one calendar of login rewards.
struct DailyRewardRecord {
    DailyRewardRecord() = default;
    DailyRewardRecord(DailyRewardType type, int quota) : type(type), quota(quota) {}

    const DailyRewardInfo& info() const;
    /// The day that the next claim grants.
    const DailyRewardItemInfo& currentRewardInfo() const;

    bool canClaim() const;
    /// No claim is left, and the day of the last one is over.
    bool expired() const;

    DailyRewardType type{};
    DateTime lastTimeStamp;  // of the last claim
    int lastIndex = 0;       // of the next day to claim
    int quota = 0;           // claims left
};
BOOST_DESCRIBE_STRUCT(DailyRewardRecord, (), (type, lastTimeStamp, lastIndex, quota))

using DailyRewardPtr = std::shared_ptr<const DailyRewardRecord>;

}  // namespace Kestin::Orvale
