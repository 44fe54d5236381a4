/*
 * Checks the buying of prestige steps and research nodes, and how the second lowers the price of
 * the first. stepPrice() reads the table price before any reduction, while getNextCost() gives the
 * one charged, and buy() works through the research nodes in order. Edited profiles are loaded to
 * see which saved steps and package counts are kept.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/NotEnoughCurrencyException.h"
#include "game/world/progress/UserProfileController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {
namespace {

class PrestigeResearchTest : public GameFixture {
protected:
    static PrestigeController& prestige() { return PrestigeController::instance(); }
    static ResearchController& research() { return ResearchController::instance(); }
    static BigInteger stepPrice(int awaken, int level) {
        return PrestigeInfoManager::instance().get(awaken, level).getCost()->as<CurrencyCost>()->amount;
    }
    BigInteger soft0() const { return inventory.getCurrency(CurrencyType::Soft0); }
    static bool hasRecord(const std::string& mapID) {
        return UserProfileController::instance().worldRecordMap()->ContainsKey(mapID);
    }
    /// Buys one level of each node, in order.
    static void buy(std::initializer_list<const char*> nodes) {
        // ASSERT leaves only this function, so a failed purchase stops the remaining ones but not
        // the calling test.
        for (const char* node : nodes)
            ASSERT_FALSE(research().UpgradeResearch(node).hasException()) << node;
    }

    InventoryController& inventory = InventoryController::instance();
};

TEST_F(PrestigeResearchTest, APrestigeIsPaidThenRestartsOnlyItsOwnAge) {
    EXPECT_EQ(prestige().prestigeMap()->at(0), 0);
    EXPECT_EQ(&prestige().getCurrent(0), &PrestigeInfoManager::instance().get(0, 0));
    auto& worlds = UserProfileController::instance();
    // Makes sure there are records to lose or to keep: world 2 belongs to the age being restarted,
    // world 4 to a later one.
    worlds.getWorldRecord("2");
    worlds.getWorldRecord("4");

    const BigInteger held = soft0();
    const auto refused = prestige().prestige(0);
    EXPECT_NE(exceptionAs<NotEnoughCurrencyException>(refused.exception()), nullptr);
    // A refused prestige must leave level, money and worlds as they were.
    EXPECT_EQ(prestige().getPrestigeLevel(0), 0);
    EXPECT_EQ(soft0(), held);
    EXPECT_TRUE(hasRecord("2"));

    grant("Currency(Soft0," + stepPrice(0, 1).toString() + ")");
    EXPECT_TRUE(prestige().prestige(0).value());
    EXPECT_EQ(prestige().getPrestigeLevel(0), 1);
    // The grant came on top of what was held, so 0 means that the currency is reset and not merely
    // charged.
    EXPECT_EQ(soft0(), 0);
    EXPECT_FALSE(hasRecord("2"));
    EXPECT_TRUE(hasRecord("4")) << "the later age keeps its worlds";
    EXPECT_EQ(worlds.mapID(), "1");
}

TEST_F(PrestigeResearchTest, TheLastStepEndsPrestigeAndSavedStepsOfLockedAgesStay) {
    ProfileData saved = profile();
    // Step 0 is a row as well, so the last step is the row count less one: 8 rows end at step 7.
    const int last = std::ssize(PrestigeInfoManager::instance().at(0).info) - 1;
    saved.Prestige = {{0, last}, {1, 2}};
    load(saved);
    EXPECT_TRUE(prestige().isPrestigeMax(0));
    EXPECT_EQ(prestige().tryGetNext(0), nullptr);
    EXPECT_EQ(keyOf(prestige().prestige(0).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(prestige().getPrestigeLevel(1), 2);

    saved.Prestige.clear();
    load(saved);
    EXPECT_EQ(prestige().prestigeMap()->Count(), 1) << "only the unlocked age is filled in";
}

// Effects of one type multiply instead of adding up: 5 % and 20 % give 1.05 * 1.2 = 1.26, not
// 1.25.
TEST_F(PrestigeResearchTest, ResearchOfOneEffectMultipliesAndLowersThePrestigePrice) {
    for (const ResearchType type : enumValues<ResearchType>())
        EXPECT_EQ(research().getMultiplier(type, "Awaken0"), 1) << enumName(type);

    const BigInteger held = inventory.getCurrency(CurrencyType::ResearchRed);
    // Refused because the node before it is not bought yet; once wicks is owned, the same call
    // fails on the price instead.
    EXPECT_EQ(keyOf(research().UpgradeResearch("lenses").exception()), "Exception_InvalidOperation");
    EXPECT_EQ(keyOf(research().UpgradeResearch("").exception()), "Exception_InvalidOperation");
    grant("Currency(ResearchGreen,100)");
    buy({"wicks"});
    EXPECT_EQ(keyOf(research().UpgradeResearch("lenses").exception()), "Exception_NotEnoughQuantity");
    EXPECT_EQ(inventory.getCurrency(CurrencyType::ResearchRed), held);

    grant("Currency(ResearchRed,1e12)");
    buy({"lenses", "stubs", "mirrors", "prisms", "phases", "haloes", "dawn"});
    // The root gives 5 % and the last red node 20 % to the income of every world.
    EXPECT_FLOAT_EQ(research().getMultiplier(ResearchType::WorldIncome, "all"), 1.05f * 1.2f);
    EXPECT_FLOAT_EQ(research().getAwakenMultiplier(ResearchType::AwakenAgentPrestigeCost, 0), 0.92f);

    // The multiplier of 0.92 should put the charge at about 92 % of the table price; the bounds of
    // 91 % and 100 % leave room for rounding.
    const BigInteger full = stepPrice(0, 1);
    const BigInteger charged = prestige().getNextCost(0)->as<CurrencyCost>()->amount;
    EXPECT_LT(charged, full);
    EXPECT_GT(charged, full * 91 / 100);
    grant("Currency(Soft0," + charged.toString() + ")");
    EXPECT_TRUE(prestige().prestige(0).value()) << "the lowered price is the one charged";
}

TEST_F(PrestigeResearchTest, PackageCountsComeBackWhateverTheCaseOfTheirCurrency) {
    ProfileData saved = profile();
    saved.ResearchPackageCount = {{"researchgreen,100", 3}};
    load(saved);
    EXPECT_EQ(research().GetPackageBoughtCount(CurrencyType::ResearchGreen, 100), 3);
    research().AddPackageBoughtCount(CurrencyType::ResearchBlue, 10);
    reload();
    EXPECT_EQ(research().GetPackageBoughtCount(CurrencyType::ResearchBlue, 10), 1);
    // The amount is part of the key, so a purchase of the 10 package does not show under 100.
    EXPECT_EQ(research().GetPackageBoughtCount(CurrencyType::ResearchBlue, 100), 0);
    // The key loaded in lower case is written back in the spelling of the enum.
    EXPECT_EQ(profile().ResearchPackageCount.count("ResearchGreen,100"), 1u);
}

}  // namespace
}  // namespace Kestin::Orvale
