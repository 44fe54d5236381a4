/*
 * Gives the saved records their rules about time: when a floor's countdown is over, and how a
 * world's idle cash and absence are kept. Callers pass in the current moment, and the world's
 * table row supplies currency and default state.
 */
#include "game/world/progress/WorldRecords.h"

#include "game/config/tables/WorldInfo.h"
#include "game/world/rewards/Reward.h"
#include "zustage/services/web/json/JsonSerializer.h"

namespace Kestin::Orvale {

FloorRecord::FloorRecord(std::string mapID, int row, bool blocked) : mapID(std::move(mapID)), row(row) {
    if (blocked) {
        status = FloorStatus::Blocked;
        skipped = false;
    }
}

// Without a start time this is the maximum date, so a countdown never begun does not expire.
DateTime FloorRecord::expiryTime() const {
    return startUnblockTime && unblockDuration ? *startUnblockTime + *unblockDuration : startTime();
}

bool FloorRecord::isUnblocked() const {
    return status != FloorStatus::Blocked || (startUnblockTime && !isActive());
}

// `mapID` is declared before `unlocked` and thus set first, which info() depends on.
WorldRecord::WorldRecord(std::string mapID) : mapID(std::move(mapID)), unlocked(info().unlocked) {}

const WorldInfo& WorldRecord::info() const {
    return WorldInfoManager::instance().at(mapID);
}

CurrencyType WorldRecord::currencyType() const {
    return info().currency;
}

std::shared_ptr<const CurrencyReward> WorldRecord::idleCashReward() const {
    return std::make_shared<CurrencyReward>(currencyType(), savedIdleCash);
}

void WorldRecord::stopWatching(DateTime now) {
    if (lastIdleCashUpdate == DateTime::minValue() || lastIdleCashUpdate >= now)
        return;
    // Shifts by the watched time: collected at 10:00, updated at 10:30 and left at 11:00 gives
    // 10:30, so the absence still counts 30 minutes.
    if (lastCollected != DateTime::minValue())
        lastCollected += now - lastIdleCashUpdate;
    lastIdleCashUpdate = now;
}

void WorldRecord::earn(const BigInteger& gain, DateTime now) {
    if (lastCollected == DateTime::minValue())
        lastCollected = lastIdleCashUpdate == DateTime::minValue() ? now : lastIdleCashUpdate;
    savedIdleCash += gain;
    lastIdleCashUpdate = now;
}

void WorldRecord::readJson(const JsonToken& token, const JsonSerializer& serializer) {
    // The default of "unlocked" depends on the world, so the first reading only finds out which one this is.
    serializer.readFields(token, *this);
    if (const WorldInfo* world = WorldInfoManager::instance().tryGetValue(mapID)) {
        unlocked = world->unlocked;
        // The second reading lets a saved value override the table's default.
        serializer.readFields(token, *this);
    }
}

}  // namespace Kestin::Orvale
