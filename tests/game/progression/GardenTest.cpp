/*
 * Checks how garden rooms are paid for, built, skipped and restored from a save. A record's level
 * rises the moment an upgrade starts, while currentLevel() and the buff wait for the construction
 * to end; the tests read both sides of that gap. Time moves with pass() while the game runs, and
 * with setNow() followed by load() while it is closed.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/garden/GardenController.h"
#include "game/world/costs/Cost.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedAds.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {
namespace {

using enum GardenType;

constexpr auto twoHours = TimeSpan::fromTicks(2 * TimeSpan::ticksPerHour);

class GardenTest : public GameFixture {
protected:
    static GardenRecordPtr room(GardenType type) { return garden().gardenMap()->at(type); }
    static GardenController& garden() { return GardenController::instance(); }
    BigInteger soft() const { return inventory.getCurrency(CurrencyType::Soft0); }
    int gems() const { return inventory.getStackableAmount(TokenItem::genKey(TokenType::HardCurrency)); }

    std::shared_ptr<ScriptedAds> ads = ScriptedAds::install();
    InventoryController& inventory = InventoryController::instance();
};

TEST_F(GardenTest, ARoomPaysItsBuffOnlyOnceItsConstructionIsOver) {
    // Kept as a reference so that its address can be compared later: during the build,
    // nextLevelInfo() must still name the level under construction.
    const GardenLevelInfo& first = room(RewardMultiplier)->nextLevelInfo();
    EXPECT_EQ(room(RewardMultiplier)->currentLevel(), 0);
    EXPECT_EQ(garden().getGardenBuff(RewardMultiplier), 1);

    const BigInteger before = soft();
    EXPECT_EQ(keyOf(garden().startUpgrade(AgentCooldownReduction).exception()), "Exception_NotEnoughQuantity");
    EXPECT_EQ(room(AgentCooldownReduction)->level, 0);
    // Nothing is being built yet, so the skip must fail before an ad is requested, hence the empty
    // placements.
    EXPECT_EQ(keyOf(garden().skipUpgradeTimeWithAd(RewardMultiplier, twoHours).exception()),
              "Exception_Garden_SkipFailed");
    EXPECT_TRUE(ads->placements.empty());

    // Grants exactly the price, so the balance must be back at its earlier value once the upgrade
    // is paid.
    grant("Currency(Soft0," + first.getBuildCost()->as<CurrencyCost>()->amount.toString() + ")");
    EXPECT_TRUE(garden().startUpgrade(RewardMultiplier).value());
    EXPECT_EQ(soft(), before);
    EXPECT_EQ(room(RewardMultiplier)->level, 1);
    EXPECT_EQ(garden().getGardenBuff(RewardMultiplier), 1) << "not while it is being built";
    EXPECT_EQ(&room(RewardMultiplier)->nextLevelInfo(), &first);
    EXPECT_EQ(keyOf(garden().startUpgrade(RewardMultiplier).exception()), "Exception_Garden_AlreadyUpgrading");

    // Two hours off a five-minute construction end it at once, at the price of the level being built.
    grant("Token(HardCurrency,100)");
    EXPECT_TRUE(garden().skipUpgradeTimeWithCurrency(RewardMultiplier, twoHours).value());
    EXPECT_EQ(gems(), 100 - first.getskipCost()->as<TokenCost>()->amount);
    EXPECT_EQ(room(RewardMultiplier)->currentLevel(), 1);
    EXPECT_EQ(garden().getGardenBuff(RewardMultiplier), first.effectValue);
    EXPECT_EQ(keyOf(garden().skipUpgradeTimeWithCurrency(RewardMultiplier, twoHours).exception()),
              "Exception_Garden_SkipFailed");
}

TEST_F(GardenTest, TheTopLevelCannotBeStartedAgainWhileItIsStillBeingBuilt) {
    ProfileData saved = profile();
    const auto top = std::make_shared<GardenRecord>(IncreaseBankLoad);
    // A level of maxLevel() with a running construction means that the top level is started but
    // not finished.
    top->level = top->info().maxLevel();
    top->startUpgradeTime = now();
    top->constructionTime = TimeSpan::fromHours(24);
    saved.Garden = {top};
    load(saved);

    // The limit is reported ahead of the running construction, which would give
    // Exception_Garden_AlreadyUpgrading.
    EXPECT_EQ(keyOf(garden().startUpgrade(IncreaseBankLoad).exception()), "Exception_Garden_MaxUpgrade");
    // The list starts at level 1, so the finished level, level - 1, sits at index level - 2: with
    // a top level of 10, level 9 is at index 8.
    EXPECT_EQ(garden().getGardenBuff(IncreaseBankLoad), top->info().list[top->level - 2].effectValue);
}

TEST_F(GardenTest, AConstructionEndsOnTimeWhetherTheGameRunsOrNot) {
    grant("Currency(Soft0,1e60)");
    // Declared before the registration whose callback captures it by reference, so it is destroyed
    // after it.
    int updates = 0;
    const Registration heard = garden().gardenMap()->registerUpdateOnly(
        [&](GardenType type, const GardenRecordPtr&, const GardenRecordPtr&) { updates += type == IncreaseDamage; });
    garden().startUpgrade(IncreaseDamage);
    garden().startUpgrade(IncreaseIdleCash);
    const TimeSpan building = TimeSpan::fromSeconds(room(IncreaseDamage)->nextLevelInfo().getBuildingTime());

    // Running: the room is told again just after the end.
    pass(building);
    // At the exact end the level has already changed, but the one update so far is that of the
    // start; the second comes within the next second.
    EXPECT_EQ(room(IncreaseDamage)->currentLevel(), 1) << "the level follows the clock";
    EXPECT_EQ(updates, 1);
    pass(TimeSpan::fromSeconds(1));
    EXPECT_EQ(updates, 2);

    // Closed: the load shows the new level.
    const ProfileData saved = profile();
    setNow(now() + TimeSpan::fromHours(1));
    load(saved);
    EXPECT_EQ(room(IncreaseIdleCash)->currentLevel(), 1);
    EXPECT_EQ(garden().getGardenBuff(IncreaseIdleCash), room(IncreaseIdleCash)->levelInfo().effectValue);
}

}  // namespace
}  // namespace Kestin::Orvale
