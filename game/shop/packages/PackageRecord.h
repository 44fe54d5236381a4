#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Kestin::Orvale {

struct PackageInfo;

/// The player's place in the chain of limited-time offers.
struct PackageRecord final : ICooldownTimed {
    /// Null before the first offer, and for one that has left the table.
    const PackageInfo* info() const;

    DateTime startTime() const override { return DateTime::minValue(); }
    DateTime expiryTime() const override { return endTime; }
    DateTime cooldownEndTime() const override;

    std::string currentId;  // empty while a new player waits for the first offer
    bool hasPop = false;    // that wait, or the offer's countdown, has been started
    DateTime endTime;

    bool valid = true;  // false if the load found the offer withdrawn or bought; not saved
};
BOOST_DESCRIBE_STRUCT(PackageRecord, (), (currentId, hasPop, endTime))

using PackagePtr = std::shared_ptr<const PackageRecord>;

}  // namespace Kestin::Orvale
