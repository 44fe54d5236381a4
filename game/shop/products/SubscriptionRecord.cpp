/*
 * Stamps a new subscription with the synchronised clock and works out from the local day whether
 * its goods were taken.
 */
#include "game/shop/products/SubscriptionRecord.h"

#include "game/config/tables/ProductInfo.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

SubscriptionRecord::SubscriptionRecord(SubscriptionType type, int duration)
    : type(type), duration(duration), _startTime(SynchronizedTime::now()) {}

const SubscriptionInfo& SubscriptionRecord::info() const {
    return SubscriptionInfoManager::instance().at(type);
}

// Goods taken at 23:50 lie before the next local midnight, so they can be taken again ten minutes
// later.
bool SubscriptionRecord::isCollectedToday() const {
    return lastCollected >= SynchronizedTime::localStartOfDay();
}

}  // namespace Kestin::Orvale
