/*
 * Looks up the table row of a choice or trip, works out when a trip ends and decodes its rewards.
 */
#include "game/modes/expeditions/ExpeditionRecord.h"

#include "game/world/rewards/RewardDispatcher.h"

#include <algorithm>

namespace Kestin::Orvale {

const ExpeditionInfo& ExpeditionChoice::info() const {
    return ExpeditionInfoManager::instance().at(tier);
}

DateTime ExpeditionRecord::expiryTime() const {
    // The skip is capped at the duration, so the expiry can't fall before the start. A 3h trip
    // with 2h skipped ends 1h after its start; with 4h skipped, it ends at its start.
    return _startTime + (duration - std::min(duration, skipTime.value_or(TimeSpan::zero())));
}

const ExpeditionInfo& ExpeditionRecord::info() const {
    return ExpeditionInfoManager::instance().at(tier);
}

std::vector<RewardPtr> ExpeditionRecord::rewards() const {
    return RewardDispatcher::decodeRewards(encodedRewards);
}

}  // namespace Kestin::Orvale
