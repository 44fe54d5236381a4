/*
 * Finds a calendar's rewards in the table and compares its last claim with the start of the local
 * day, so canClaim and expired can change their answer at midnight while the fields stay the same.
 */
#include "game/progression/daily/DailyRewardRecord.h"

#include "game/config/tables/DailyRewardInfo.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

const DailyRewardInfo& DailyRewardRecord::info() const {
    return DailyRewardInfoManager::instance().at(type);
}

const DailyRewardItemInfo& DailyRewardRecord::currentRewardInfo() const {
    return elementAt(info().list, lastIndex);
}

bool DailyRewardRecord::canClaim() const {
    return quota >= 1 && lastTimeStamp < SynchronizedTime::localStartOfDay();
}

bool DailyRewardRecord::expired() const {
    return quota <= 0 && lastTimeStamp < SynchronizedTime::localStartOfDay();
}

}  // namespace Kestin::Orvale
