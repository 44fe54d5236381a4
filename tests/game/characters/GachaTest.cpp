/*
 * Tests the gacha controller from price and draw to the guarantee, the save and the unlocking of
 * groups. Every pool made by addPool() has a single reward, so draws are certain and a roll can be
 * written out as text. The count of rolls drives both the rising price and the guarantee, and
 * restart() and load() show what of the state outlives the process. Each test may alter the
 * prepared row until open() adds it to the table.
 */
#include "game/characters/gacha/GachaController.h"

#include "game/characters/gacha/GachaRollRecord.h"

#include "game/config/tables/GachaInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "game/world/costs/CostHandler.h"
#include "tests/game/support/InventoryFixture.h"
#include "tests/game/support/Tables.h"
#include "zuengine/foundation/core/Base64.h"

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The gacha "probe" gives a normal chest, and guarantees a rare one every ten rolls.
class Gacha : public InventoryFixture {
protected:
    Gacha() {
        addPool("plain", "Chest(Normal,1)");
        addPool("prize", "Chest(Rare,1)");
        probe.gachaID = "probe";
        probe.costs = {"Token(GoldenTicket,1)", "Currency(Soft1,100)"};
        // Each entry belongs to the cost at the same place: the ticket's price stays at 1 per
        // roll, while the coin price doubles with each roll made.
        probe.increase = {0, 2};
        probe.reward = "Gacha(plain,1)";
        probe.guaranteedCount = 10;
        probe.guaranteedReward = "Gacha(prize,1)";
    }

    static GachaController& gacha() { return GachaController::instance(); }

    static void addPool(const std::string& id, const std::string& onlyReward) {
        GachaPoolInfo pool{id};
        pool.rewards.emplace_back().reward = onlyReward;
        Testing::addRow<GachaPoolInfoManager>(pool);
    }

    void open() const { Testing::addRow<GachaInfoManager>(probe); }

    /// Free rolls: "." for a normal chest and "R" for a rare one.
    static std::string roll(int count) {
        // No costs are passed, so the roll takes nothing from the inventory and still counts.
        const auto rolled = gacha().startGacha("probe", count, {});
        std::string chests;
        for (const RewardPtr& reward : *rolled.value())
            chests += rewardAs<ChestReward>(reward)->tier == ChestTier::Rare ? 'R' : '.';
        return chests;
    }

    static int rollsLeft() { return gacha().tryGetOffsetFromGuaranteed("probe"); }

    GachaInfo probe;
};

TEST_F(Gacha, EveryTenthRollIsGuaranteedAlsoAcrossARestart) {
    open();
    // More than a check: asking for the rolls left also starts the count, so the tenth roll from
    // here is the guaranteed one.
    EXPECT_EQ(rollsLeft(), 10);
    EXPECT_EQ(roll(5), ".....");
    // Five rolls are behind, so the fifth of these is the tenth. The five after it belong to the
    // next round, which leaves 5 to go.
    EXPECT_EQ(roll(10), "....R.....");
    restart();
    EXPECT_EQ(rollsLeft(), 5);
    // The rare chests fall on the fifth and the fifteenth of these rolls. Over the whole test that
    // makes 31 rolls with 3 rare and 28 normal chests.
    EXPECT_EQ(roll(16), "....R.........R.");
    EXPECT_EQ(std::pair(held("Chest_Normal"), held("Chest_Rare")), std::pair(28, 3));

    ProfileData other;
    // No gacha of this name is in the table, so the load drops its count.
    other.GachaRecord["retired"] = 3;
    load(other);
    EXPECT_TRUE(profile().GachaRecord.empty());
    // Nothing asked for the rolls left after this load, so the first roll only starts the count
    // and the guarantee comes ten rolls after it, on the eleventh.
    EXPECT_EQ(roll(11), "..........R") << "a count that was never shown starts with its first roll";
}

TEST_F(Gacha, DrawingTheGuaranteedPoolByChanceRestartsTheCount) {
    // The pool's only reward is a draw from the guaranteed pool, so each roll gets there by way of
    // the ordinary reward.
    addPool("lucky", "Gacha(prize,1)");
    probe.reward = "Gacha(lucky,1)";
    open();
    rollsLeft();
    EXPECT_EQ(roll(3), "RRR");
    // Without the restarts, three rolls would have left 7.
    EXPECT_EQ(rollsLeft(), 10);
}

TEST_F(Gacha, WithoutAGuaranteedRewardNothingIsReplaced) {
    probe.guaranteedReward.clear();
    open();
    EXPECT_EQ(roll(12), "............");
}

TEST_F(Gacha, ThePriceIsTheFirstAffordableAlternativeAndGrowsWithTheRolls) {
    open();
    roll(3);
    const auto price = [](int rolls) { return gacha().getGachaCost("probe", rolls); };
    // With neither tickets nor coins, no alternative can be paid and the last one is returned: 100
    // doubled three times. Starting a roll with it then fails.
    EXPECT_EQ(price(1).at(0)->as<CurrencyCost>()->amount, 800);
    EXPECT_EQ(keyOf(gacha().startGacha("probe", 1, price(1)).exception()), "Exception_InvalidOperation");
    EXPECT_EQ(keyOf(gacha().startGacha("unknown", 1, {}).exception()), "Exception_InvalidOperation");

    grant("Token(GoldenTicket,9)");
    // Ten rolls need ten tickets and nine are held, so the price falls to the coins: 10 times 800.
    // Two rolls can be paid in tickets, as the next lines do.
    EXPECT_EQ(price(10).at(0)->as<CurrencyCost>()->amount, 8000);
    gacha().startGacha("probe", 2, price(2)).value();
    EXPECT_EQ(held("Token_GoldenTicket"), 7);
    EXPECT_EQ(gacha().getGachaCount("probe"), 5);

    // Brings the count from 5 to 1105. The doubled price no longer fits a double, whose largest
    // value is just under 2^1024, and it still must not pass for one that can be paid.
    roll(1100);
    EXPECT_FALSE(CostHandler::hasEnough(price(10))) << "2^1105 is beyond a double";
}

TEST_F(Gacha, OnlyTheFirstCopyOfAnUncollectedAgentIsNew) {
    addPool("agent", "Character(Agent," + agentRow(2).id + ")");
    // One roll draws the agent twice, so newness has to be settled copy by copy within a single
    // roll.
    probe.reward = "Gacha(agent,2)";
    open();

    const auto drawn = gacha().startGacha("probe", 1, {}).value().value();
    const auto first = rewardAs<CharacterReward>(drawn.at(0));
    const auto second = rewardAs<CharacterReward>(drawn.at(1));
    EXPECT_TRUE(first->isNew);
    EXPECT_FALSE(second->isNew);
    EXPECT_NE(first->LinkedCharacterItem->itemID, second->LinkedCharacterItem->itemID);

    gacha().startGacha("probe", 1, {}).value();
    // The second roll brings two more copies, and the agent is still listed once.
    EXPECT_THAT(inventory().newCharacterSeq, ElementsAre(agentRow(2).id));
}

/// The cards of the kept roll, as "id#itemID", and the newcomers still to be greeted; "none" when there is no roll.
std::string keptRoll() {
    // unseenRoll() gives null when no roll is kept, whereas the controller's own keptRoll()
    // throws.
    const GachaRollRecord* roll = GachaController::instance().unseenRoll();
    if (!roll)
        return "none";
    std::string shown;
    for (const GachaCardRecord& card : roll->cards)
        shown += card.id + "#" + std::to_string(card.itemID) + " ";
    shown += "|";
    for (const std::string& agentId : roll->greetings)
        shown += " " + agentId;
    return shown;
}

TEST_F(Gacha, AShownRollIsKeptOverRestartsUntilItsLastNewcomerIsGreeted) {
    const std::string newcomer = agentRow(2).id;
    addPool("agent", "Character(Agent," + newcomer + ")");
    probe.reward = "Gacha(agent,2)";
    open();

    const auto granted =
        gacha().startGacha("probe", 1, {}, GachaController::RollShowing::KeptUntilSeen).value().value();
    // Builds the cards in the layout of keptRoll(), up to and including the bar, so that greetings
    // can be appended or left off.
    std::string dealt;
    for (const RewardPtr& reward : granted)
        dealt += newcomer + "#" + std::to_string(rewardAs<CharacterReward>(reward)->LinkedCharacterItem->itemID) + " ";
    dealt += "|";
    EXPECT_EQ(keptRoll(), dealt + " " + newcomer) << "a newcomer drawn twice is greeted once";
    EXPECT_THAT(inventory().newCharacterSeq, IsEmpty()) << "the roll presents its newcomers";

    restart();
    EXPECT_EQ(keptRoll(), dealt + " " + newcomer);
    EXPECT_EQ(inventory().agentMap()->Count(), 2) << "nothing is granted again";
    // A greeting is struck off by itself and the cards stay. Each step is followed by a restart,
    // which proves that it reached the save and not only the memory.
    gacha().greeted(newcomer);
    restart();
    EXPECT_EQ(keptRoll(), dealt) << "the cards are still to be dealt";
    gacha().rollSeen();
    restart();
    EXPECT_EQ(keptRoll(), "none");
    EXPECT_THROW(gacha().keptRoll(), InvalidOperationException) << "a showing needs a roll to show";

    gacha().startGacha("probe", 1, {}).value();
    EXPECT_EQ(keptRoll(), "none") << "a roll made elsewhere, such as a hire of managers, is not the screen's to show";
}

TEST_F(Gacha, AKeptRollLoadsWithWhatTheTablesStillKnowAndAnOlderSaveHasNone) {
    const std::string known = agentRow(1).id;
    // decodeSaveData() takes the Base64 form of a save, so the JSON is encoded first.
    const auto loadSave = [](const std::string& json) { load(SaveLoadHandler::decodeSaveData(Base64::encode(json))); };
    loadSave(R"({"GachaRecord": {"Agent_Standard": 3}})");
    EXPECT_EQ(keptRoll(), "none");

    // "retired_0" stands among the cards and the greetings and is dropped from both, while the
    // known agent keeps its itemID of 5.
    loadSave(R"({"UnseenGachaRoll": {"cards": [{"type": "Agent", "id": "retired_0", "itemID": 4},
                                              {"type": "Agent", "id": ")" +
             known + R"(", "itemID": 5}], "greetings": ["retired_0", ")" + known + R"("]}})");
    EXPECT_EQ(keptRoll(), known + "#5 | " + known);

    loadSave(R"({"UnseenGachaRoll": {"cards": [{"type": "Agent", "id": "retired_0", "itemID": 4}], "greetings": []}})");
    EXPECT_EQ(keptRoll(), "none") << "a roll with no card left has nothing to show";
}

TEST_F(Gacha, ABrokenPoolFailsTheRoll) {
    // The row is accepted although no such agent exists, and the error appears only when the pool
    // is drawn.
    addPool("ghost", "Character(Agent,nobody)");
    probe.reward = "Gacha(ghost,1)";
    open();
    // startGacha() hands its failure back in the result, while the two draw calls below throw
    // theirs directly.
    EXPECT_EQ(keyOf(gacha().startGacha("probe", 1, {}).exception()), "Gacha Result is Invalid: probe");
    EXPECT_THROW(gacha().drawRewards({"missing", 1}), ArgumentException);
    EXPECT_THROW(gacha().drawRewardsAs<AccessoryReward>({"plain", 1}), InvalidCastException);
}

TEST_F(Gacha, AGroupOpensWithItsWorldAndIsAnnouncedOnce) {
    const auto& groups = GachaGroupInfoManager::instance().allValues();
    // This needs a group in the table that names a world to unlock it.
    const GachaGroupInfo* locked =
        *std::ranges::find_if(groups, [](const auto* group) { return !group->unlockWorldId.empty(); });
    std::vector<std::string> announced;
    const auto watch =
        gacha().onGroupUnlocked().register_([&](const WorldInfo* world) { announced.push_back(world->worldID); });
    // Merely asking for the world's record must not open its group.
    worlds().getWorldRecord(locked->unlockWorldId);
    EXPECT_THAT(gacha().availableGroups()->toList(), testing::Not(testing::Contains(locked)));

    // Far more than enough of both currencies, so that the price of the world cannot be what stops
    // the unlocking.
    for (const char* wealth : {"Currency(Soft0,1e300)", "Currency(Soft1,1e300)"})
        grant(wealth);
    ASSERT_EQ(failureOf(worlds().unlockWorld(locked->unlockWorldId)), "");
    restart();
    // The group is there once and was announced once, although the restart came after the
    // unlocking: loading a save with an open world adds its group without announcing it again.
    EXPECT_THAT(gacha().availableGroups()->toList(), testing::Contains(locked).Times(1));
    EXPECT_THAT(announced, ElementsAre(locked->unlockWorldId));

    load(ProfileData());
    EXPECT_THAT(gacha().availableGroups()->toList(), testing::Not(testing::Contains(locked)))
        << "a save without the world has not its group";
}

}  // namespace
}  // namespace Kestin::Orvale
