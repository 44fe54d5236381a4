/*
 * Works out a region's derived figures and writes the records as JSON, the described fields first
 * and the computed values after them.
 */
#include "game/modes/invasion/InvasionRecord.h"

#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/web/json/JsonSerializer.h"

namespace Kestin::Orvale {

BigIntFloat RegionRecord::MonsterKilledPerHour() const {
    // 50 damage a second against monsters of 100 hit points kill 0.5 a second, or 1800 an hour.
    // Either value at zero gives zero, without a division.
    return totalDps.IsZero() || monsterHp.isZero() ? BigIntFloat() : totalDps / monsterHp * 3600;
}

TimeSpan RegionRecord::timeUntilWin() const {
    return cleared ? TimeSpan::zero() : SynchronizedTime::timeUntil(expectedClearTime);
}

void RegionRecord::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    writer.beginObject();
    serializer.writeFields(writer, *this);
    serializer.writeMember(writer, "totalMonsterHp", totalMonsterHp());
    serializer.writeMember(writer, "MonsterKilledPerHour", MonsterKilledPerHour());
    // The value stored by InvasionController::save, since timeUntilWin() would read the clock.
    serializer.writeMember(writer, "timeUntilWin", timeUntilWinAtSave);
    writer.endObject();
}

void InvasionRecord::writeJson(JsonWriter& writer, const JsonSerializer& serializer) const {
    writer.beginObject();
    serializer.writeFields(writer, *this);
    serializer.writeMember(writer, "startTime", startTime());
    serializer.writeMember(writer, "expiryTime", expiryTime());
    writer.endObject();
}

}  // namespace Kestin::Orvale
