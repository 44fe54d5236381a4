/*
 * Finds the record's row in the package table and adds its cool-down; without a row the cool-down
 * is zero.
 */
#include "game/shop/packages/PackageRecord.h"

#include "game/config/tables/PackageInfo.h"

namespace Kestin::Orvale {

const PackageInfo* PackageRecord::info() const {
    return PackageInfoManager::instance().tryGetValue(currentId);
}

DateTime PackageRecord::cooldownEndTime() const {
    const PackageInfo* row = info();
    return row ? endTime.addSeconds(row->getCoolDown()) : endTime;
}

}  // namespace Kestin::Orvale
