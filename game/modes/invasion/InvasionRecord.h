#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ZuStage {
class JsonSerializer;
class JsonWriter;
}  // namespace ZuStage

// The weekly invasion and its regions.
namespace Kestin::Orvale {

BOOST_DEFINE_FIXED_ENUM_CLASS(RegionState, std::uint8_t, NoInvasion, SmallInvasion, HeavyInvasion)

/// A horde in one region of the map, and the agents who wear it down.
struct RegionRecord {
    RegionRecord() = default;
    explicit RegionRecord(int regionIndex) : regionIndex(regionIndex) {}

    BigInteger totalMonsterHp() const { return monsterHp * monsterCount; }
    BigIntFloat MonsterKilledPerHour() const;
    /// Negative once the expected time has passed.
    TimeSpan timeUntilWin() const;

    /// The fields, and the derived values, which a load ignores.
    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const;

    int regionIndex = 0;
    RegionState state = RegionState::NoInvasion;
    std::vector<std::uint64_t> towerList;  // the item ids of the defenders
    BigIntFloat totalDps;
    BigInteger currentTotalMonsterHp;
    BigInteger monsterHp;  // of one
    BigInteger monsterCount;
    DateTime lastUpdateTime;  // damage has been dealt up to here
    bool cleared = false;

    // Not loaded
    DateTime expectedClearTime = DateTime::maxValue();  // the maximum is never
    TimeSpan timeUntilWinAtSave;                        // the save thread cannot read the clock
};
BOOST_DESCRIBE_STRUCT(RegionRecord, (),
                      (regionIndex, state, towerList, totalDps, currentTotalMonsterHp, monsterHp, monsterCount,
                       lastUpdateTime, cleared))

using RegionPtr = std::shared_ptr<const RegionRecord>;

/// One event of the calendar. Its start and its list come from the backend, so after a load the record is not valid,
/// and counts as in preparation, until it has been refreshed.
struct InvasionRecord final : ITimed {
    DateTime startTime() const override { return currentInvasionStartDate; }
    DateTime expiryTime() const override { return currentInvasionEndDate; }

    void writeJson(JsonWriter& writer, const JsonSerializer& serializer) const;

    int index = 0;
    DateTime currentInvasionEndDate{1900, 1, 10};
    int score = 1;                                  // the wave, from 1
    std::optional<std::vector<RegionPtr>> regions;  // in a profile only
    bool submitted = false;

    // Not saved
    std::vector<int> list;  // the invaded regions, the heavy invasions first
    DateTime currentInvasionStartDate{9999, 12, 1};
};
BOOST_DESCRIBE_STRUCT(InvasionRecord, (), (index, currentInvasionEndDate, score, regions, submitted))

using InvasionPtr = std::shared_ptr<const InvasionRecord>;

}  // namespace Kestin::Orvale
