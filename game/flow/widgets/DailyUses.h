#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"

#include <string>

namespace Kestin::Orvale {

/// How much of a daily limit is spent at this moment, for a gauge.
struct DailyUses {
    explicit DailyUses(DailyLimitType type);

    /// From 0 to 1.
    float usedShare() const;
    /// Such as "2/5" for two used.
    std::string toString() const;

    int limit;
    int remaining;
};

}  // namespace Kestin::Orvale
