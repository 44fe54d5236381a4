#pragma once

#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/events/Event.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <memory>
#include <string>
#include <vector>

// The figures of one level of an agent, a bank or an elevator, after the multipliers of the world, the garden, the
// accessories, prestige and research. `get` works an entry out once and is then cheap enough for every frame; it throws
// for a level that the table lacks. Whoever changes a multiplier calls `clear`, which fires `onRecalculateInfo`.
namespace Kestin::Orvale {

struct BankLevelInfo;
struct ElevatorLevelInfo;

class AdjustedLevelInfo {
public:
    int level() const { return level_; }

    CurrencyCost currencyCost;  // of reaching this level
    TokenReward payout;         // for reaching it; most levels pay 0

protected:
    explicit AdjustedLevelInfo(int level) : level_(level) {}

private:
    int level_;
};

class AdjustedAgentLevelInfo : public AdjustedLevelInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedAgentLevelInfo>;

    static Ptr get(int awaken, int rarity, int level);
    /// The level cap.
    static int RarityMaxLvCount(int awaken, int rarity);

    /// The last level up to and including `level` that pays tokens, or null.
    static Ptr getLastPayoutInfo(int awaken, int rarity, int level);
    /// The first one above `level`, or null.
    static Ptr getNextPayoutInfo(int awaken, int rarity, int level);
    /// Those above `currentLevel`, up to and including `targetLevel`.
    static std::vector<Ptr> getAllPayoutInfoWithinRange(int awaken, int rarity, int currentLevel, int targetLevel);

    static void clear();
    static const Event<>& onRecalculateInfo();

    AdjustedAgentLevelInfo(int awaken, int rarity, int level);

    int awaken;
    int rarity;
    BigIntFloat damageMultiplier;
    BigIntFloat rewardMultiplier;
    BigInteger rewardAddend;
};

/// What banks and elevators share: one level table for all worlds, and a rate at which they move money.
template <class Info>
class AdjustedBuildingLevelInfo : public AdjustedLevelInfo {
public:
    using Ptr = std::shared_ptr<const Info>;

    static Ptr get(const std::string& mapID, int level);
    /// The highest level.
    static int count();

    // As for agents
    static Ptr getLastPayoutInfo(const std::string& mapID, int level);
    static Ptr getNextPayoutInfo(const std::string& mapID, int level);
    static std::vector<Ptr> getAllPayoutInfoWithinRange(const std::string& mapID, int currentLevel, int targetLevel);

    static void clear();
    static const Event<>& onRecalculateInfo();

    // Money a second
    BigIntFloat loadingSpeed;
    BigIntFloat totalTransportation;

protected:
    using AdjustedLevelInfo::AdjustedLevelInfo;
};

class AdjustedBankLevelInfo : public AdjustedBuildingLevelInfo<AdjustedBankLevelInfo> {
public:
    AdjustedBankLevelInfo(const std::string& mapID, int level);

    /// How many there are.
    int transporter() const;
    /// As in the table: research enters `totalTransportation` only.
    float walkingSpeed() const;

    BigIntFloat loadPerTransporter;

private:
    const BankLevelInfo& info;
};

class AdjustedElevatorLevelInfo : public AdjustedBuildingLevelInfo<AdjustedElevatorLevelInfo> {
public:
    AdjustedElevatorLevelInfo(const std::string& mapID, int level);

    /// As in the table: research enters `totalTransportation` only.
    float movementSpeed() const;

    BigIntFloat maxLoad;

private:
    const ElevatorLevelInfo& info;
};

extern template class AdjustedBuildingLevelInfo<AdjustedBankLevelInfo>;
extern template class AdjustedBuildingLevelInfo<AdjustedElevatorLevelInfo>;

}  // namespace Kestin::Orvale
