/*
 * Loads a few hand-made rows into one config table at a time and reads them back through that
 * table's manager. The managers are reached through instance(), so what fill() loads is what the
 * later lookups in the same test see. Some checks load rows that must be refused: fill() then
 * throws, and the test goes on to read what the table holds after the failure. The rest pin down
 * lookup rules, such as which misses are logged and which levels a range includes.
 */
#include "tests/game/support/Tables.h"

#include "game/config/AllTables.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using namespace Kestin::Orvale;
using testing::ElementsAre;
using testing::IsEmpty;

class TablesTest : public testing::Test {
protected:
    Testing::TestTables tables;
};

// get() answers a miss with a null or an empty row, while at() throws, and it logs the miss before
// the exception leaves. A composite key is written in brackets, GardenType as its number and
// Difficulty by its name.
TEST_F(TablesTest, AMissingKeyIsLoggedInItsTablesOwnForm) {
    const Testing::LogCapture log;
    EXPECT_EQ(AgentLevelInfoManager::instance().get(1, 3), nullptr);
    EXPECT_EQ(GardenInfoManager::instance().get(GardenType::IncreaseDamage), nullptr);
    EXPECT_THROW(BountyMissionInfoManager::instance().at(Difficulty::hard), KeyNotFoundException);
    EXPECT_THAT(HelpInfoManager::instance().get("UI").msgList, IsEmpty());
    // This miss is silent: five lookups fail, but the list below holds four messages.
    EXPECT_EQ(AchievementInfoManager::instance().get(AchievementType::LoginDay, ""), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre("Kestin::Orvale::AgentLevelInfoManager Key: (1, 3) not found.",
                                          "Kestin::Orvale::GardenInfoManager Key: 3 not found.",
                                          "Kestin::Orvale::BountyMissionInfoManager Key: hard not found.",
                                          "Kestin::Orvale::HelpInfoManager Key: UI not found."));
}

TEST_F(TablesTest, PayoutLevelsAscendWhateverTheOrderOfTheRows) {
    // Level 11 has 0 in its last column, so it is no payout level and appears in none of the
    // results below.
    tables.fill<BankLevelInfoManager>({{{25, 0, 5}}, {{11, 0, 0}}, {{10, 0, 1}}});
    const auto& bank = BankLevelInfoManager::instance();
    // 0 stands for no such level, both below the first payout and after the last one.
    EXPECT_EQ(bank.getLastPayoutLevel(9), 0);
    EXPECT_EQ(bank.getLastPayoutLevel(10), 10);
    EXPECT_EQ(bank.getNextPayoutLevel(10), 25);
    EXPECT_EQ(bank.getNextPayoutLevel(25), 0);
    // The range leaves out its lower end and includes its upper one: from 10 to 25 gives 25 alone.
    // A range whose ends are reversed is empty.
    EXPECT_THAT(bank.getAllPayoutLevelWithinRange(10, 25), ElementsAre(25));
    EXPECT_THAT(bank.getAllPayoutLevelWithinRange(9, 24), ElementsAre(10));
    EXPECT_THAT(bank.getAllPayoutLevelWithinRange(30, 1), IsEmpty());

    tables.fill<AgentLevelInfoManager>({{.awaken = 1, .rarity = 2, .list = {{{25, 0, 1}}, {{10, 0, 1}}}}});
    const auto& agents = AgentLevelInfoManager::instance();
    EXPECT_THAT(agents.getAllPayoutLevelWithinRange(1, 2, 0, 99), ElementsAre(10, 25));
    EXPECT_EQ(agents.get(1, 2, 1).level, 25);
    EXPECT_THROW(agents.get(1, 2, 3), IndexOutOfRangeException);
    // The key is awaken, then rarity: the row is held under (1, 2), so (2, 1) finds nothing.
    EXPECT_THROW(agents.getNextPayoutLevel(2, 1, 0), KeyNotFoundException);
}

TEST_F(TablesTest, TheLaterFloorMultiplierWinsAndAnAbsentOneIsNeutral) {
    // Both rows are for row 3 of "2", and the second replaces the first without an error. A key
    // with no row gives a multiplier of 1, which changes nothing.
    tables.fill<WorldFloorMultiplierInfoManager>({{"2", {{.row = 3, .enemyHealth = 2}, {.row = 3, .enemyHealth = 5}}}});
    EXPECT_EQ(WorldFloorMultiplierInfoManager::instance().getOrDefault("2", 3).enemyHealth, 5);
    EXPECT_EQ(WorldFloorMultiplierInfoManager::instance().getOrDefault("1", 3).enemyHealth, 1);
}

TEST_F(TablesTest, AgentsAreUniqueByIndexAndAwaken) {
    const auto agent = [](std::string id, int awaken) {
        AgentInfo row;
        row.id = std::move(id);
        row.index = 4;
        row.awaken = awaken;
        return row;
    };
    // "b" and "c" share index 4 and awaken 1, so the third row is refused. The rows before it stay
    // in the table, and "b" keeps the key.
    EXPECT_THROW(tables.fill<AgentInfoManager>({agent("a", 0), agent("b", 1), agent("c", 1)}), DuplicateKeyException);
    EXPECT_EQ(AgentInfoManager::instance().get(4, 1).id, "b");
    EXPECT_THROW(AgentInfoManager::instance().get(1, 4), KeyNotFoundException);
}

TEST_F(TablesTest, ProbabilitiesComeFromTheRatiosOfEachList) {
    ExpeditionInfo common, rare;
    common.ratio = 3;
    // A probability already in the row is overwritten: 3 / (3 + 1) gives 0.75. The nested list is
    // worked out on its own: 4 / (1 + 4) gives 0.8.
    common.probability_ = 0.5;
    common.durationVariation.resize(2);
    common.durationVariation[0].ratio = 1;
    common.durationVariation[1].ratio = 4;
    rare.tier = ExpeditionTier::Rare;
    rare.ratio = 1;
    tables.fill<ExpeditionInfoManager>({common, rare});
    EXPECT_EQ(ExpeditionInfoManager::instance().getFirst().probability(), 0.75);
    EXPECT_EQ(ExpeditionInfoManager::instance().getFirst().durationVariation[1].probability(), 0.8);

    GachaPoolItem heavy;
    // One such ratio fits in a 32-bit int, but the sum of two, 4'000'000'000, does not.
    heavy.ratio = 2'000'000'000;
    EXPECT_THROW(tables.fill<GachaPoolInfoManager>({{"pool", {heavy, heavy}}}), OverflowException);
}

TEST_F(TablesTest, ResearchNodesKnowTheirSuccessorsAndValues) {
    const auto node = [](std::string id, std::string previous) {
        ResearchInfo row;
        row.nodeID = std::move(id);
        row.previousNodeID = std::move(previous);
        row.values = {0.05f, 0.125f};
        row.costs.resize(2);
        return row;
    };
    // "b" comes before its predecessor "root", so a row may name one that is listed after it. "c"
    // names a node that does not exist, which throws, yet the links of the others are in place and
    // follow the order of the rows.
    EXPECT_THROW(
        tables.fill<ResearchInfoManager>({node("b", "root"), node("root", ""), node("a", "root"), node("c", "x")}),
        KeyNotFoundException);
    const auto& tree = ResearchInfoManager::instance();
    EXPECT_THAT(tree.at("root").nextInfos, ElementsAre(tree.get("b"), tree.get("a")));
    // Level 0 is worth 0 and level 1 takes the first of the values, so two values allow levels 0
    // to 2. getValue() throws beyond that, while getValueString() stays at the last value: level 9
    // reads 12.50%.
    EXPECT_EQ(tree.getValue("a", 0), 0);
    EXPECT_THROW(tree.getValue("a", 3), IndexOutOfRangeException);
    EXPECT_EQ(tree.at("a").getValueString(0), "0.00%");
    EXPECT_EQ(tree.at("a").getValueString(1), "5.00%");
    EXPECT_EQ(tree.at("a").getValueString(9), "12.50%");
}

TEST_F(TablesTest, OffersChainAndRunFastWhenDebugging) {
    tables.fill<PackageInfoManager>(
        {{.key = "a", .purchasedNext = "b", .rejectedNext = "gone", .coolDown = "2h"}, {.key = "b"}});
    const PackageInfo& first = PackageInfoManager::instance().getFirst();
    EXPECT_EQ(first.nextPurchasedInfo()->key, "b");
    EXPECT_EQ(first.nextPurchasedInfo()->nextPurchasedInfo(), nullptr);
    // "gone" names no row, and the chain simply ends there, as it does for "b", which names no
    // next offer.
    EXPECT_EQ(first.nextRejectedInfo(), nullptr);
    EXPECT_EQ(first.getCoolDown(), 7200);
    PackageInfo::useDebugDurations = true;
    // The flag is static and so outlives this test. An EXPECT that fails still lets the reset
    // below run, where an ASSERT would return before it.
    EXPECT_EQ(first.getCoolDown(), 5);
    PackageInfo::useDebugDurations = false;  // as a start that is not debugging has it, for the next test
}

}  // namespace
