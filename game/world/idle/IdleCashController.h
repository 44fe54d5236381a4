#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

/// Works out what each world earns while nobody watches it, and books those earnings. Nothing is simulated: a world
/// earns at the rate of its slowest stage. All rates are money a second, after the idle penalty.
class IdleCashController {
public:
    template <class Key>
    using Rates = MapPtr<Key, BigIntFloat>;

    static constexpr int IdleCashPenalty = 10;
    /// Stands for the level in the building's record.
    static constexpr int recordedLevel = -1;

    static IdleCashController& instance();

    /// When a tower is built: works all rates out, and has them follow the records and the stats.
    void initialize();
    /// When it is torn down: the rates stay as they are.
    void clear();
    /// When the player is reset: forgets them.
    void terminate();

    // Live rates, before the currency's multiplier

    Rates<StringIntPair> idleCashOfEachFloor() const;
    Rates<std::string> idleCashOfEachBank() const;
    Rates<std::string> idleCashOfEachElevator() const;
    /// The sum of each world's floors.
    Rates<std::string> idleCashOfAllFloor() const { return floorSums; }
    /// The least of that sum, the bank and the elevator.
    Rates<std::string> idleCashOfEachWorld() const { return worldRates; }
    Rates<CurrencyType> sumOfIdleCash() const { return currencyRates; }

    MapPtr<CurrencyType, BigIntFloat> totalMultiplierMap() const;
    /// After the currency's multiplier, and before boosts.
    Rates<CurrencyType> totalMultipliedIdleCash() const { return multipliedCurrencyRates; }

    // Rates after the currency's multiplier

    BigIntFloat getMultipliedWorldIdleCashRate(const std::string& mapID) const;
    BigIntFloat getBankIdleCashRate(const std::string& mapID) const;
    BigIntFloat getElevatorIdleCashRate(const std::string& mapID) const;
    /// Throws KeyNotFoundException for a world without floors.
    BigIntFloat GetFloorTotalIdleCashRate(const std::string& mapID) const;
    BigIntFloat getFloorIdleCashRate(const std::string& mapID, int row);

    // Rates after the boosts in force

    static BigIntFloat ApplyBoostToIdleCashRate(const BigIntFloat& rate);
    BigIntFloat GetBoostedAllWorldIdleCashRate(CurrencyType currency) const;
    /// Of that world's currency.
    BigIntFloat GetBoostedAllWorldIdleCashRate(const std::string& mapID) const;

    /// Adds to the world's `savedIdleCash` what it has earned since this was last done.
    void updateSavedIdleCash(const std::string& mapID);

    // Working rates out again

    void CalculateAllIdleCash();
    /// `levelInc` rates the floor with its agent that many levels up, for whoever weighs a level-up.
    static BigIntFloat CalculateFloorIdleCashRate(const std::string& mapID, int floor, int levelInc = 0);
    void updateFloor(const std::string& mapID, int row);
    void updateBank(const std::string& mapID, int level = recordedLevel);
    void updateElevator(const std::string& mapID, int level = recordedLevel);
    void updateMultiplier(CurrencyType currency);
    void updateAllFloor();
    void updateAllBank();
    void updateAllElevator();
    void updateAllMultiplier();

private:
    IdleCashController();

    BigIntFloat multiplierOf(const std::string& mapID) const;
    BigIntFloat multiplied(const Map<std::string, BigIntFloat>& rates, const std::string& mapID) const;

    std::shared_ptr<MutableMap<StringIntPair, BigIntFloat>> floorRates;
    std::shared_ptr<MutableMap<std::string, BigIntFloat>> bankRates;
    std::shared_ptr<MutableMap<std::string, BigIntFloat>> elevatorRates;
    std::shared_ptr<MutableMap<CurrencyType, BigIntFloat>> multipliers;
    Rates<std::string> floorSums;
    Rates<std::string> worldRates;
    Rates<CurrencyType> currencyRates;
    Rates<CurrencyType> multipliedCurrencyRates;
    RegistrationGroup regs;
};

}  // namespace Kestin::Orvale
