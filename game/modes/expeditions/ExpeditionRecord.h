#pragma once

#include "game/config/tables/ExpeditionInfo.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The expeditions that are on offer and those under way. `info` throws KeyNotFoundException if the tier has no row.
namespace Kestin::Orvale {

/// Two choices may be alike, so they are told apart by their pointers.
struct ExpeditionChoice {
    const ExpeditionInfo& info() const;

    ExpeditionTier tier = ExpeditionTier::Common;
    TimeSpan duration;
};
BOOST_DESCRIBE_STRUCT(ExpeditionChoice, (), (tier, duration))

using ExpeditionChoicePtr = std::shared_ptr<const ExpeditionChoice>;

/// The offer, as it is saved.
struct ExpeditionChoiceRecord {
    std::vector<ExpeditionChoicePtr> choices;
    DateTime refeshTime;  // when it was drawn
};
BOOST_DESCRIBE_STRUCT(ExpeditionChoiceRecord, (), (choices, refeshTime))

struct ExpeditionRecord final : ITimed {
    DateTime startTime() const override { return _startTime; }
    DateTime expiryTime() const override;

    const ExpeditionInfo& info() const;
    int rewardCount() const { return info().baseRewardCount + rewardBonus.value_or(0); }
    std::vector<RewardPtr> rewards() const;

    std::uint64_t uniqueId = 0;
    ExpeditionTier tier = ExpeditionTier::Common;
    DateTime _startTime;
    TimeSpan duration;
    std::optional<TimeSpan> skipTime;  // cut off by ads
    std::optional<int> rewardBonus;
    std::vector<std::string> encodedRewards;  // drawn at the start

    bool active = false;  // at the last look; not saved
};
BOOST_DESCRIBE_STRUCT(ExpeditionRecord, (),
                      (uniqueId, tier, _startTime, duration, skipTime, rewardBonus, encodedRewards))

using ExpeditionPtr = std::shared_ptr<const ExpeditionRecord>;

}  // namespace Kestin::Orvale
