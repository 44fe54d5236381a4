#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/time/ITimed.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ZuStage {
class JsonSerializer;
class JsonToken;
}  // namespace ZuStage

// The player's progress in the towers. The described fields are saved under their names, and all moments are in server
// time. A character is given by its item id, which is 0 for none.
namespace Kestin::Orvale {

class CurrencyReward;
struct WorldInfo;

/// A building with a level and a manager.
struct GameRecord {
    explicit GameRecord(std::string mapID = {}) : mapID(std::move(mapID)) {}

    std::string mapID;
    int level = 1;
    std::uint64_t characterId = 0;
};
BOOST_DESCRIBE_STRUCT(GameRecord, (), (mapID, level, characterId))

struct BankRecord : GameRecord {
    using GameRecord::GameRecord;
};
BOOST_DESCRIBE_STRUCT(BankRecord, (GameRecord), ())

/// The elevator, and the warehouse that it fills.
struct ElevatorRecord : GameRecord {
    using GameRecord::GameRecord;

    int elevatorCurrentFloor = 0;  // where it last arrived; 0 is the warehouse
    BigInteger elevatorCurrentMoney;
    BigInteger warehouseCurrentMoney;

    /// What no transporter holds any more: the reservation ends, and what was on its way is in the warehouse again.
    void returnTransportersMoney() {
        warehouseCurrentMoney += std::exchange(warehouseMoneyTransporting, 0);
        warehouseMoneyHold = 0;
    }

    // Not saved
    BigInteger warehouseMoneyHold;          // the part of the warehouse's money that transporters are loading
    BigInteger warehouseMoneyTransporting;  // on its way to the bank
};
BOOST_DESCRIBE_STRUCT(ElevatorRecord, (GameRecord), (elevatorCurrentFloor, elevatorCurrentMoney, warehouseCurrentMoney))

/// A floor only ever moves from `Blocked` to `Locked` to `Normal`.
BOOST_DEFINE_ENUM_CLASS(FloorStatus, Normal, Locked, Blocked)
bool isWrittenByName(FloorStatus);

/// One floor. What is timed is the clearing of its blockage.
struct FloorRecord final : ITimed {
    FloorRecord() = default;
    FloorRecord(std::string mapID, int row, bool blocked);

    std::shared_ptr<FloorRecord> Clone() const { return std::make_shared<FloorRecord>(*this); }
    StringIntPair key() const { return {mapID, row}; }

    DateTime startTime() const override { return startUnblockTime.value_or(DateTime::maxValue()); }
    DateTime expiryTime() const override;
    /// It is not blocked, or its timer has run out.
    bool isUnblocked() const;

    std::string mapID;
    int row = 0;  // from 1
    std::uint64_t characterID = 0;
    FloorStatus status = FloorStatus::Locked;
    BigInteger currentMoney;  // waiting for the elevator
    std::optional<DateTime> startUnblockTime;
    std::optional<TimeSpan> unblockDuration;
    std::optional<bool> skipped;  // unset for a floor that was never blocked

    bool loadingMoney = false;  // the elevator is taking the money now; not saved
};
BOOST_DESCRIBE_STRUCT(FloorRecord, (),
                      (mapID, row, characterID, status, currentMoney, startUnblockTime, unblockDuration, skipped))

/// A world and its idle earnings. Whatever reads its table row throws KeyNotFoundException if there is none.
struct WorldRecord {
    WorldRecord() = default;
    /// Unlocked if the table says so.
    explicit WorldRecord(std::string mapID);

    const WorldInfo& info() const;
    CurrencyType currencyType() const;
    std::shared_ptr<const CurrencyReward> idleCashReward() const;
    /// The world has been watched since its idle cash was last brought up to date, and is from `now` on no longer: that
    /// time was no absence, so the absence that `lastCollected` begins leaves it out, and its earnings start at `now`.
    void stopWatching(DateTime now);
    /// Adds what was earned up to `now`. Only a collection or a clean close starts the absence that `lastCollected`
    /// begins; one that a kill left unstarted begins where these earnings did, so that its time is theirs.
    void earn(const BigInteger& gain, DateTime now);

    void readJson(const JsonToken& token, const JsonSerializer& serializer);

    std::string mapID;
    bool unlocked = false;
    BigInteger savedIdleCash;  // earned and not yet collected
    DateTime lastIdleCashUpdate = DateTime::minValue();
    DateTime lastCollected = DateTime::minValue();
    /// What the welcome-back of these earnings showed when an ad was watched to double it, paid once more with them.
    /// Dropped with the earnings when they are collected, so that it never doubles a later absence.
    BigInteger watchedDoubling;
};
BOOST_DESCRIBE_STRUCT(WorldRecord, (),
                      (mapID, unlocked, savedIdleCash, lastIdleCashUpdate, lastCollected, watchedDoubling))

using BankRecordPtr = std::shared_ptr<const BankRecord>;
using ElevatorRecordPtr = std::shared_ptr<const ElevatorRecord>;
using FloorRecordPtr = std::shared_ptr<const FloorRecord>;
using WorldRecordPtr = std::shared_ptr<const WorldRecord>;

}  // namespace Kestin::Orvale
