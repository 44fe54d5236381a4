// UserProfileController: raising the bank and the elevator.

#include "game/characters/skills/CharacterSkill.h"
#include "game/characters/skills/SkillModifiers.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

void requirePositive(int levelInc) {
    if (levelInc < 1)
        throw ArgumentException();
}

// Stops at the last level of the table: with 50 levels, a building at 48 that is to gain 10 gets
// min(10, 2) and ends at 50. At 50 the result is the present level, which levelUpCost() takes as
// nothing left to buy.
template <class LevelInfo>
int targetLevel(const GameRecord& building, int levelInc) {
    return building.level + std::min(levelInc, LevelInfo::count() - building.level);
}

// Adds up the rows of the levels to be reached, not that of the present one: from level 5 by 3
// these are rows 6, 7 and 8. The first row also sets the currency that the others must share. The
// reduction is a factor on the whole sum, so 100 + 120 + 150 at 0.9 costs 333.
template <class LevelInfo>
CurrencyCost levelUpCost(const GameRecord& building, int levelInc, float costReduction) {
    const int target = targetLevel<LevelInfo>(building, levelInc);
    if (target <= building.level)
        throw LocalizedException::InvalidOperation();

    CurrencyCost total = LevelInfo::get(building.mapID, building.level + 1)->currencyCost;
    for (int level = building.level + 2; level <= target; ++level) {
        const auto info = LevelInfo::get(building.mapID, level);
        if (info->currencyCost.currencyType != total.currencyType)
            throw InvalidOperationException("Currency Type is not consistent");
        total.amount += info->currencyCost.amount;
    }
    return {total.currencyType, BigInteger(BigIntFloat(total.amount) * costReduction)};
}

// Takes the calculation and not its result, so that whatever it throws, such as for a building at
// its last level, is thrown inside Validation::of.
template <class GetCost>
Validation<bool> pay(GetCost getCost) {
    return Validation<CurrencyCost>::of(getCost).flatmap(
        [](const CurrencyCost& cost) { return CostHandler::consume(cost); });
}

}  // namespace

CurrencyCost UserProfileController::getBankLevelUpCost(const std::string& mapID, int levelInc) {
    requirePositive(levelInc);
    return levelUpCost<AdjustedBankLevelInfo>(*getBankRecord(mapID), levelInc,
                                              SkillModifiers::ofBank(SkillType::CostReduction));
}

CurrencyCost UserProfileController::getElevatorLevelUpCost(const std::string& mapID, int levelInc) {
    requirePositive(levelInc);
    return levelUpCost<AdjustedElevatorLevelInfo>(*getElevatorRecord(mapID), levelInc,
                                                  SkillModifiers::ofElevator(SkillType::CostReduction));
}

// The increment is checked within the cost calculation. The new level comes from the same
// targetLevel() as the price, so the levels gained are those paid for, even when the table ends
// before `levelInc` is used up.
Validation<bool> UserProfileController::levelUpBank(const std::string& mapID, int levelInc) {
    const Validation<bool> payment = pay([&] { return getBankLevelUpCost(mapID, levelInc); });
    if (!payment.hasException()) {
        bankRecordSet->update(
            mapID, [&](BankRecord& bank) { bank.level = targetLevel<AdjustedBankLevelInfo>(bank, levelInc); });
    }
    return payment;
}

Validation<bool> UserProfileController::levelUpElevator(const std::string& mapID, int levelInc) {
    const Validation<bool> payment = pay([&] { return getElevatorLevelUpCost(mapID, levelInc); });
    if (!payment.hasException()) {
        updateElevatorRecord(mapID, [&](ElevatorRecord& elevator) {
            elevator.level = targetLevel<AdjustedElevatorLevelInfo>(elevator, levelInc);
        });
    }
    return payment;
}

}  // namespace Kestin::Orvale
