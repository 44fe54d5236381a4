/*
 * Holds one owned subscription as its type, its start and its length in days, from which the
 * expiry and the day's collection are worked out.
 */
#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace Kestin::Orvale {

struct SubscriptionInfo;

/// A subscription that the player owns.
struct SubscriptionRecord final : ITimed {
    SubscriptionRecord() = default;
    /// Starts now.
    SubscriptionRecord(SubscriptionType type, int duration);

    // Shared records are const, so a change is made on a separate copy.
    std::shared_ptr<SubscriptionRecord> Clone() const { return std::make_shared<SubscriptionRecord>(*this); }

    const SubscriptionInfo& info() const;
    DateTime startTime() const override { return _startTime; }
    // Derived, not stored: a start on 1 March at 10:00 with a duration of 30 gives 31 March at
    // 10:00.
    DateTime expiryTime() const override { return _startTime.addDays(duration); }
    /// By the local calendar.
    bool isCollectedToday() const;

    SubscriptionType type{};
    int duration = 0;  // days
    DateTime _startTime;
    DateTime lastCollected;
};
// Code that walks the fields through Boost.Describe sees just those listed here, so a new field
// must be added to the list.
BOOST_DESCRIBE_STRUCT(SubscriptionRecord, (), (type, duration, _startTime, lastCollected))

using SubscriptionPtr = std::shared_ptr<const SubscriptionRecord>;

}  // namespace Kestin::Orvale
