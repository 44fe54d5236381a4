#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/core/Guid.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Kestin::Orvale {

/// One income boost, running or ended.
struct BoostMultiplierRecord final : ITimed {
    BoostMultiplierRecord() = default;
    /// Starts now. The caller makes it `active`.
    BoostMultiplierRecord(Guid uniqueId, int multiplier, int duration, BoostType boostType);

    /// Such as "AdBoost_2_7200".
    static std::string genKey(BoostType type, int multiplier, int duration);

    std::shared_ptr<BoostMultiplierRecord> Clone() const { return std::make_shared<BoostMultiplierRecord>(*this); }

    DateTime startTime() const override { return _startTime; }
    DateTime expiryTime() const override { return _startTime + TimeSpan(0, 0, duration); }

    Guid uniqueId;
    BoostType boostType{};
    int multiplier = 0;
    DateTime _startTime;
    int duration = 0;  // seconds, with all extensions
    std::string key;   // names the boost that was started, whatever its length is by now

    bool active = false;  // until the refresh that follows its expiry; not saved
};
BOOST_DESCRIBE_STRUCT(BoostMultiplierRecord, (), (uniqueId, boostType, multiplier, _startTime, duration, key))

using BoostRecordPtr = std::shared_ptr<const BoostMultiplierRecord>;

}  // namespace Kestin::Orvale
