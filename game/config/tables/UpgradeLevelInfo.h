#pragma once

#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <vector>

// The upgrade levels of the bank and the elevator, and what they share with those of the agents.
namespace Kestin::Orvale {

struct BaseUpgradeLevelInfoRow {
    int level = 0;
    BigInteger currencyCost;  // of buying this level, before any multiplier
    int tokenPayout = 0;      // paid on reaching it
};
BOOST_DESCRIBE_STRUCT(BaseUpgradeLevelInfoRow, (), (level, currencyCost, tokenPayout))

/// The levels of a level table that pay tokens.
class PayoutLevels {
public:
    /// The highest one up to and including `level`; 0 if there is none.
    int getLastPayoutLevel(int level) const;
    /// The lowest one above `level`; 0 if there is none.
    int getNextPayoutLevel(int level) const;
    /// Those above `currentLevel`, up to and including `targetLevel`, ascending.
    std::vector<int> getAllPayoutLevelWithinRange(int currentLevel, int targetLevel) const;

    template <class Rows>
    void collectPayoutLevels(const Rows& levels) {
        for (const BaseUpgradeLevelInfoRow& row : levels)
            note(row);
    }

private:
    void note(const BaseUpgradeLevelInfoRow& row);

    std::vector<int> payoutList;  // ascending
};

struct BankLevelInfo : BaseUpgradeLevelInfoRow {
    BigInteger totalTransportation;  // unused: the rate follows from the other columns
    int transporter = 0;             // how many walk between warehouse and bank
    BigInteger loadPerTransporter;
    BigInteger loadingSpeed;  // money a second
    float walkingSpeed = 0;
    int distance = 0;
};
BOOST_DESCRIBE_STRUCT(BankLevelInfo, (BaseUpgradeLevelInfoRow),
                      (totalTransportation, transporter, loadPerTransporter, loadingSpeed, walkingSpeed, distance))

class BankLevelInfoManager : public ConfigInfoManager<BankLevelInfoManager, BankLevelInfo, &BankLevelInfo::level>,
                             public PayoutLevels {
public:
    void onLoadComplete();
};

struct ElevatorLevelInfo : BaseUpgradeLevelInfoRow {
    BigInteger totalTransportation;  // unused: the rate follows from the other columns
    BigInteger load;
    BigInteger loadingSpeed;  // money a second
    float movementSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(ElevatorLevelInfo, (BaseUpgradeLevelInfoRow),
                      (totalTransportation, load, loadingSpeed, movementSpeed))

class ElevatorLevelInfoManager
    : public ConfigInfoManager<ElevatorLevelInfoManager, ElevatorLevelInfo, &ElevatorLevelInfo::level>,
      public PayoutLevels {
public:
    void onLoadComplete();
};

}  // namespace Kestin::Orvale
