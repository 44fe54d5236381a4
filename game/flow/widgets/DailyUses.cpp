/*
 * Takes a snapshot of a daily limit and what is left of it, and derives the used share and the
 * text from those two numbers.
 */
#include "game/flow/widgets/DailyUses.h"

#include "game/config/tables/DailyLimitInfo.h"
#include "game/progression/daily/DailyLimitController.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>

namespace Kestin::Orvale {

// `limit` is declared before `remaining`, so it is already set when it serves as the default: a
// type without an entry counts as unused.
DailyUses::DailyUses(DailyLimitType type)
    : limit(DailyLimitInfoManager::instance().getBuffedDailyLimit(type)),
      remaining(DailyLimitController::instance().dailyLimitMap()->getOrDefault(type, limit)) {}

// A limit of 5 with 3 remaining gives 0.4. The clamp covers more remaining than the limit, and a
// limit of zero gives 0.
float DailyUses::usedShare() const {
    return limit > 0 ? std::clamp(static_cast<float>(limit - remaining) / static_cast<float>(limit), 0.f, 1.f) : 0;
}

std::string DailyUses::toString() const {
    return formatText("{0}/{1}", limit - remaining, limit);
}

}  // namespace Kestin::Orvale
