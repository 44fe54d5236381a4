/*
 * Loads one rich save, then compares the figures the game hands out for floors, banks, elevators
 * and agents with the same products worked out from raw table rows. The real overloads bring each
 * kind of amount to long double, and IsWorkedOut compares with a tolerance, while counts, token
 * amounts and currency types are compared exactly. The static helpers of the fixture read the live
 * factors from their controllers, so the expected values follow the loaded save. The last test
 * compares pointers instead, to see which figures a changed accessory renews.
 */
#include "game/characters/accessories/AccessoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/FloorInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/UpgradeLevelInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/progression/garden/GardenController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "tests/game/support/EveryFeatureSave.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/foundation/core/Base64.h"

#include <gmock/gmock.h>

#include <cmath>

// The figures of floors, banks and elevators worked out again here, in long double and straight from the table rows,
// for a profile whose accessories, garden, prestige and research all count. The game's figures truncate to six places
// after every product, so they may lie a little below these, never above.
namespace Kestin::Orvale {
namespace {

using Real = long double;

// Scaling by a million before the conversion to a whole number keeps six decimals: 1.25 becomes
// 1250000 and then 1.25 again. Converting directly would lose the fraction.
Real real(const BigIntFloat& value) {
    return static_cast<Real>(BigInteger(value * 1000000).toDouble()) / 1e6L;
}

// A double keeps at least 15 significant digits, so the error for huge amounts stays far below the
// relative slack of IsWorkedOut.
Real real(const BigInteger& value) {
    return static_cast<Real>(value.toDouble());
}

// Takes a currency cost or a token cost. Whatever is not a currency cost is read as a token cost
// without a check, so no third kind may be passed in.
Real real(const CostPtr& cost) {
    if (const auto* currency = cost->as<CurrencyCost>())
        return real(currency->amount);
    return cost->as<TokenCost>()->amount;
}

/// Six places truncated after each of a few products leave at most a few millionths of the leading factor.
MATCHER_P(IsWorkedOut, expected, "is " + testing::PrintToString(static_cast<double>(expected))) {
    const Real got = real(arg);
    // The relative part serves large figures and the fixed part keeps some room when the expected
    // value is near zero. For 1000 the slack is 0.01 + 0.0001 = 0.0101.
    const Real slack = 1e-5L * std::fabs(expected) + 1e-4L;
    *result_listener << "which is " << static_cast<double>(got);
    // The extra 1 on the lower side is for figures cut to whole numbers: if the game's product
    // ends at 299.999999 it is cut to 299, while the long double product gives 300. With an
    // expected 1000, values from 998.9899 to 1000.0101 pass.
    return got <= expected + slack && got >= expected - slack - 1;
}

// GoogleTest builds the fixture anew for each test, so an accessory changed in one test is set
// back by the next load of the save.
class StatsTest : public GameFixture {
protected:
    // Starts without a profile, so that the save loaded in the body is the first one the
    // controllers see. The move to Battle comes last, when the factors are in place.
    StatsTest() : GameFixture(Start::Unloaded) {
        load(SaveLoadHandler::decodeSaveData(Base64::encode(Testing::everyFeatureSave)));
        synchronize();
        goTo(GameState::Battle);
    }

    static Real garden(GardenType type) { return GardenController::instance().getGardenBuff(type); }
    // Reads the slot's active accessory at each call and dereferences it unchecked, so the save
    // must have one active in every slot asked for.
    static Real accessory(AccessoryType slot) {
        return AccessoryController::instance().getActiveAccessory(slot)->multiplier();
    }
    // Looks the factor up by awaken level, so worlds of the same age share it. Factors tied to one
    // world go through getMultiplier instead.
    static Real research(ResearchType type, int awaken) {
        return ResearchController::instance().getAwakenMultiplier(type, awaken);
    }
};

TEST_F(StatsTest, TheFactorsOfTheSaveAreNotAllOne) {
    // Otherwise the cases below would not tell one factor from another.
    EXPECT_NE(accessory(AccessoryType::Bank), accessory(AccessoryType::Transporter));
    EXPECT_GT(PrestigeController::instance().getCurrent(0).rewardMultiplier, 1);
    EXPECT_GT(PrestigeController::instance().getCurrent(0).damageMultiplier, 1);
}

TEST_F(StatsTest, AFloorTakesTheFactorsOfItsWorldTheMoneyBoxPrestigeAndResearch) {
    const ResearchController& researchs = ResearchController::instance();
    for (const WorldInfo* world : WorldInfoManager::instance().allValues()) {
        // The first, the middle and the last floor, since rows count from 1 to floorCount: 30
        // floors would give 1, 15 and 30.
        for (const int row : {1, world->floorCount / 2, world->floorCount}) {
            SCOPED_TRACE(world->worldID + " floor " + std::to_string(row));
            const FloorInfo& floor = FloorInfoManager::instance().at(row);
            // Not every floor needs a row of its own in this table; getOrDefault supplies the
            // factors for one that has none.
            const FloorMultiplier ofFloor =
                WorldFloorMultiplierInfoManager::instance().getOrDefault(world->worldID, row);
            const EnemyLevelInfo& enemy = EnemyLevelInfoManager::instance().get();
            const auto stats = AdjustedFloorInfo::get(world->worldID, row);

            // The price is cut to a whole number once, after the last factor. Neither accessories
            // nor prestige or research enter it; they count only in the enemy reward below.
            EXPECT_THAT(stats->unlockCosts[0],
                        IsWorkedOut(std::trunc(real(floor.softCurrencyCost) * ofFloor.softCurrencyCost *
                                               world->rowSoftCurrencyCostMultiplier)));
            EXPECT_EQ(stats->unlockCosts[0]->as<CurrencyCost>()->currencyType, world->currency);
            // This comparison is exact, so the product is formed in float and then cut to int. A
            // wider type could land on the other side of a whole number and differ by one.
            EXPECT_EQ(stats->unlockCosts[1]->as<TokenCost>()->amount,
                      static_cast<int>(ofFloor.hardCurrencyCost * static_cast<float>(floor.hardCurrencyCost)));
            EXPECT_EQ(stats->unlockCosts[1]->as<TokenCost>()->tokenType, world->token);
            EXPECT_THAT(stats->unblockCost, IsWorkedOut(std::trunc(real(floor.blockageCost) * ofFloor.blockageCost *
                                                                   world->rockBlockedLevelCostMultiplier)));
            EXPECT_THAT(stats->enemyHealth, IsWorkedOut(std::trunc(real(floor.enemyHealth) * ofFloor.enemyHealth *
                                                                   world->enemyHealthMultiplier)));
            // The two factors are multiplied and cut to int before the enemy count comes in. With
            // 10 enemies and factors of 1.5 and 1.5, 2.25 becomes 2 and the floor has 20 enemies,
            // not 22.
            EXPECT_EQ(stats->enemyCount,
                      enemy.enemyCount * static_cast<int>(world->enemyCountMultiplier * ofFloor.enemyCount));
            EXPECT_EQ(stats->respawnTime, enemy.respawnTime);

            // Unlike the costs and the health, the reward keeps its fraction. World income
            // research counts twice, once under the world's own ID and once under "all", and the
            // galaxy research of the world's age comes on top.
            const Real reward = real(enemy.reward) * real(floor.enemyRewardIncreaseMultiplier) *
                                ofFloor.enemyRewardIncreaseMultiplier * world->enemyRewardMultiplier *
                                accessory(AccessoryType::MoneyBox) *
                                PrestigeController::instance().getCurrent(world->awaken).rewardMultiplier *
                                researchs.getMultiplier(ResearchType::WorldIncome, world->worldID) *
                                researchs.getMultiplier(ResearchType::WorldIncome, "all") *
                                research(ResearchType::GalaxyIncome, world->awaken);
            EXPECT_THAT(stats->enemyReward, IsWorkedOut(reward));
        }
    }
}

TEST_F(StatsTest, ABankCarriesWhatItsTransportersLoadOverTheirRoundTrip) {
    for (const WorldInfo* world : WorldInfoManager::instance().allValues()) {
        // Levels start at 1 and count() is itself the last valid level, so both ends of the table
        // are covered.
        for (const int level : {1, 31, 250, AdjustedBankLevelInfo::count()}) {
            SCOPED_TRACE(world->worldID + " level " + std::to_string(level));
            const BankLevelInfo& row = BankLevelInfoManager::instance().at(level);
            const auto bank = AdjustedBankLevelInfo::get(world->worldID, level);

            const Real load = real(row.loadPerTransporter) * garden(GardenType::IncreaseBankLoad) *
                              world->loadPerTruckMultiplier * accessory(AccessoryType::Transporter);
            const Real speed = real(row.loadingSpeed) * world->truckLoadingSpeedMultiplier *
                               research(ResearchType::GalaxyBankLoadSpeed, world->awaken);
            // The walking time is worked out in float, and research shortens it by raising the
            // speed, not by changing the distance.
            const Real walk =
                static_cast<float>(row.distance) /
                (row.walkingSpeed * static_cast<float>(research(ResearchType::GalaxyBankMovementSpeed, world->awaken)));
            EXPECT_THAT(bank->loadPerTransporter, IsWorkedOut(load));
            EXPECT_THAT(bank->loadingSpeed, IsWorkedOut(speed));
            // Each transporter brings one load per round trip, which lasts the loading time plus
            // the walk. With 3 transporters, a load of 100, a speed of 50 and a walk of 2 seconds,
            // that is 3 * 100 / (2 + 2) = 75 per second.
            EXPECT_THAT(bank->totalTransportation, IsWorkedOut(row.transporter * load / (load / speed + walk)));
            // The matcher reads costs through a CostPtr, so the plain cost is copied into a shared
            // one.
            EXPECT_THAT(std::make_shared<CurrencyCost>(bank->currencyCost),
                        IsWorkedOut(std::trunc(real(row.currencyCost) * world->bankSoftCostMultiplier)));
            EXPECT_EQ(bank->currencyCost.currencyType, world->currency);
            EXPECT_EQ(bank->payout.amount, row.tokenPayout);
            // The bank reports the plain speed of the table here; the research factor appears only
            // in the transport rate above.
            EXPECT_EQ(bank->walkingSpeed(), row.walkingSpeed);
        }
    }
}

TEST_F(StatsTest, AnElevatorLoadsAndUnloadsOncePerTripToTheDepthOfItsLevel) {
    for (const WorldInfo* world : WorldInfoManager::instance().allValues()) {
        for (const int level : {1, 28, 250, AdjustedElevatorLevelInfo::count()}) {
            SCOPED_TRACE(world->worldID + " level " + std::to_string(level));
            const ElevatorLevelInfo& row = ElevatorLevelInfoManager::instance().at(level);
            const auto elevator = AdjustedElevatorLevelInfo::get(world->worldID, level);

            const Real load = real(row.load) * garden(GardenType::IncreaseElevatorLoad) *
                              world->elevatorLoadMultiplier * accessory(AccessoryType::Elevator);
            const Real speed = real(row.loadingSpeed) * world->elevatorLoadingSpeedMultiplier *
                               research(ResearchType::GalaxyElevatorLoadSpeed, world->awaken);
            // The way grows with the level itself and is not read from the table: level 1 gives 4
            // and level 28 gives 58, there and back.
            const Real travel =
                static_cast<float>(2 * level + 2) /
                (row.movementSpeed *
                 static_cast<float>(research(ResearchType::GalaxyElevatorMovementSpeed, world->awaken)));
            EXPECT_THAT(elevator->maxLoad, IsWorkedOut(load));
            EXPECT_THAT(elevator->loadingSpeed, IsWorkedOut(speed));
            // The load is counted twice in the time, once for taking it in and once for putting it
            // out. A load of 100 at a speed of 50 with 4 seconds of travel gives 100 / (2 * 2 + 4)
            // = 12.5 per second.
            EXPECT_THAT(elevator->totalTransportation, IsWorkedOut(load / (2 * load / speed + travel)));
            EXPECT_THAT(std::make_shared<CurrencyCost>(elevator->currencyCost),
                        IsWorkedOut(std::trunc(real(row.currencyCost) * world->elevatorSoftCostMultiplier)));
        }
    }
}

TEST_F(StatsTest, SeveralLevelsOfABankOrAnElevatorCostTheSumOfTheirPrices) {
    UserProfileController& worlds = UserProfileController::instance();
    // The sums start from the levels in the save, so these must lie at least 100 below the top of
    // their tables for the longest case.
    const int bankLevel = worlds.getBankRecord("1")->level;
    const int elevatorLevel = worlds.getElevatorRecord("1")->level;
    const WorldInfo& world = WorldInfoManager::instance().at("1");
    for (const int levels : {1, 10, 100}) {
        SCOPED_TRACE(levels);
        Real bank = 0;
        Real elevator = 0;
        for (int step = 1; step <= levels; ++step) {
            // A level's price stands in the row of the level that is reached: three levels from 5
            // take rows 6, 7 and 8. Each price is cut before it is added, so three prices of 1.6
            // make 3, not 4.
            bank += std::trunc(real(BankLevelInfoManager::instance().at(bankLevel + step).currencyCost) *
                               world.bankSoftCostMultiplier);
            elevator += std::trunc(real(ElevatorLevelInfoManager::instance().at(elevatorLevel + step).currencyCost) *
                                   world.elevatorSoftCostMultiplier);
        }
        EXPECT_THAT(std::make_shared<CurrencyCost>(worlds.getBankLevelUpCost("1", levels)), IsWorkedOut(bank));
        EXPECT_THAT(std::make_shared<CurrencyCost>(worlds.getElevatorLevelUpCost("1", levels)), IsWorkedOut(elevator));
    }
}

TEST_F(StatsTest, AnAgentLevelTakesTheGardenTheBankSlotPrestigeAndResearch) {
    for (const int awaken : {0, 1}) {
        for (const int level : {1, 42, 500}) {
            SCOPED_TRACE("awaken " + std::to_string(awaken) + " level " + std::to_string(level));
            const AgentLevelInfoRow& row = AgentLevelInfoManager::instance().get(awaken, 1, level);
            const auto agent = AdjustedAgentLevelInfo::get(awaken, 1, level);
            // An agent's damage takes the accessory of the Bank slot, while the bank's own load
            // takes the one of the Transporter slot.
            EXPECT_THAT(agent->damageMultiplier,
                        IsWorkedOut(real(row.damageMultiplier) * garden(GardenType::IncreaseDamage) *
                                    accessory(AccessoryType::Bank) *
                                    PrestigeController::instance().getCurrent(awaken).damageMultiplier *
                                    research(ResearchType::AwakenAgentDamage, awaken)));
            EXPECT_THAT(agent->rewardMultiplier, IsWorkedOut(garden(GardenType::RewardMultiplier)));
            // The addend and the price come unchanged from the row, so they are compared exactly.
            EXPECT_EQ(agent->rewardAddend, row.rewardAddend);
            EXPECT_EQ(agent->currencyCost.amount, row.currencyCost);
            EXPECT_EQ(agent->currencyCost.currencyType, awaken == 0 ? CurrencyType::Soft0 : CurrencyType::Soft1);
        }
    }
}

TEST_F(StatsTest, AChangedFactorRenewsOnlyTheFiguresThatItEnters) {
    // The comparisons below are between pointers, not between the figures behind them: the same
    // pointer means that nothing was worked out again.
    const auto floor = AdjustedFloorInfo::get("1", 1);
    const auto agent = AdjustedAgentLevelInfo::get(0, 1, 1);
    const auto bank = AdjustedBankLevelInfo::get("1", 1);
    const auto elevator = AdjustedElevatorLevelInfo::get("1", 1);
    // Asking again with no factor changed must hand back the object that is already there. Without
    // this check the inequalities below would prove nothing.
    EXPECT_EQ(AdjustedFloorInfo::get("1", 1), floor);

    // The Transporter slot enters only the bank's load among these four, so the bank alone is
    // renewed.
    AccessoryController::instance().setActiveAccessory(AccessoryType::Transporter, "Transporter_0");
    EXPECT_NE(AdjustedBankLevelInfo::get("1", 1), bank);
    EXPECT_EQ(AdjustedElevatorLevelInfo::get("1", 1), elevator);
    EXPECT_EQ(AdjustedAgentLevelInfo::get(0, 1, 1), agent);
    EXPECT_EQ(AdjustedFloorInfo::get("1", 1), floor);

    AccessoryController::instance().setActiveAccessory(AccessoryType::Bank, "Bank_0");
    // The agent pointer from the start still serves, because the first change was just shown to
    // leave it alone.
    EXPECT_NE(AdjustedAgentLevelInfo::get(0, 1, 1), agent);
    EXPECT_EQ(AdjustedElevatorLevelInfo::get("1", 1), elevator);
    EXPECT_EQ(AdjustedFloorInfo::get("1", 1), floor);
}

}  // namespace
}  // namespace Kestin::Orvale
