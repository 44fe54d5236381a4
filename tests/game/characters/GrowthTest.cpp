/*
 * Checks how agents, managers, talents and accessories grow and what that costs or pays. Most
 * tests act through the inventory, gallery or accessory singletons and then read the result from
 * the live objects or from a profile written and loaded again, so a value has to survive both
 * routes. Fixtures that need round numbers add their own table rows first, because hiring and
 * loading look their data up there. Agents are addressed by item ID and fetched afresh after a
 * load.
 */
#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/skills/SkillModifiers.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/models/SkeletonGraphicController.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/world/combat/AgentController.h"
#include "game/world/combat/ProjectileController.h"
#include "game/world/rewards/Reward.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "tests/game/support/InventoryFixture.h"
#include "tests/game/support/Tables.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;

GalleryController& gallery() {
    return GalleryController::instance();
}

/// An agent with round figures: level n costs 10,000 n and multiplies the damage by n, up to level 20.
class AgentLevels : public InventoryFixture, public ISkillModifierSource {
protected:
    static constexpr int index = 900;

    // The order matters: the rows must be in the tables before the probe is hired by its id, and
    // the agent must exist before its level can be set to 10.
    AgentLevels() {
        AgentInfo row;
        row.id = "probe";
        row.index = index;
        row.rarity = 9;
        row.attackDamage = 4;
        row.attackSpeed = 1.5f;
        Testing::addRow<AgentInfoManager>(row);

        // Each cost is that of reaching the level, so going from 10 to 12 takes 110,000 + 120,000.
        AgentLevelInfo table{.awaken = 0, .rarity = 9};
        for (int level = 1; level <= 20; ++level)
            table.list.push_back({{level, 10'000 * level}, level});
        Testing::addRow<AgentLevelInfoManager>(table);

        id = hire("probe");
        setLevel(id, 10);
        SkillModifiers::setSource(this);
    }
    // As the tower does before it dies.
    ~AgentLevels() override { SkillModifiers::setSource(nullptr); }

    /// A buff of 1.25.
    static void learn(TalentType type) {
        AgentTalentInfo row;
        row.type = type;
        row.tier = 9;
        // Two talent levels of 0.125 on top of a neutral 1 give 1.25. The fractions are exact in
        // binary, so tests can compare without a tolerance.
        row.increment = 0.125f;
        Testing::addRow<AgentTalentInfoManager>(row);

        // The talent is put in by editing a copy of the current profile and loading it, which
        // keeps the agent and its level but replaces the loaded state.
        ProfileData learned = profile();
        learned.Talent.push_back(std::make_shared<AgentTalentRecord>(type, 9, index, 2));
        load(learned);
    }

    // Only floor 1 has modifiers. A null map stands for a place without any, so callers must
    // accept null.
    ModifierMapPtr getFloorModifier(int floor) const override { return floor == 1 ? firstFloor : nullptr; }
    ModifierMapPtr getBankModifier() const override { return nullptr; }
    ModifierMapPtr getElevatorModifier() const override { return nullptr; }

    std::shared_ptr<MutableMap<std::string, float>> firstFloor = MutableMap<std::string, float>::create();
    ItemID id = 0;
};

TEST_F(AgentLevels, ThePriceIsTheSumOfTheLevelsAfterSkillAndTalent) {
    place(id);
    const auto price = [&](int levels) { return inventory().getAgentUpgradeCost(id, levels).amount.toInt(); };
    EXPECT_EQ(price(5), 650'000);      // levels 11 to 15
    EXPECT_EQ(price(500), 1'550'000);  // 11 to 20
    EXPECT_EQ(price(-1), 0);

    firstFloor->add("CostReduction", 0.9f);
    EXPECT_EQ(price(5), 584'999);  // 0.9f enters as 0.899999: 584,999.35
    learn(TalentType::CostReduction);
    // For a price the buff of 1.25 works downwards, as a factor of 2 - 1.25 = 0.75: 584,999.35 *
    // 0.75 = 438,749.51, and the fraction is dropped.
    EXPECT_EQ(price(5), 438'749);  // three quarters of that
}

TEST_F(AgentLevels, AnUpgradeIsPaidForAndStopsAtTheCap) {
    grant("Currency(Soft0,1550000)");
    EXPECT_TRUE(inventory().upgradeAgent(id, 1).hasException()) << "it is on no floor";
    place(id);
    // A negative count changes neither level nor money; otherwise the 15 and 900,000 below would
    // not come out.
    inventory().upgradeAgent(id, -3);
    EXPECT_TRUE(inventory().upgradeAgent(id, 5).value());
    EXPECT_EQ(std::pair(agent(id)->level, money().toInt()), std::pair(15, 900'000));

    // Levels 16 to 20 cost exactly the 900,000 that are left. One coin less must refuse the whole
    // upgrade, not buy fewer levels.
    inventory().consumeCurrency(CurrencyType::Soft0, 1);
    EXPECT_TRUE(inventory().upgradeAgent(id, 500).hasException());
    grant("Currency(Soft0,1)");
    EXPECT_TRUE(inventory().upgradeAgent(id, 500).value());
    EXPECT_EQ(std::pair(agent(id)->level, money().toInt()), std::pair(20, 0));
}

TEST_F(AgentLevels, DamageFollowsLevelSpeedAndTalent) {
    // The adjusted tables may scale the multiplier, so the expectations are multiples of its value
    // at level 1. Base damage 4 at level 10 then gives 40.
    const BigIntFloat perLevel = AdjustedAgentLevelInfo::get(0, 9, 1)->damageMultiplier;
    EXPECT_EQ(agent(id)->getTotalDamage(), perLevel * 40);
    EXPECT_EQ(agent(id)->getDps(2), perLevel * 72);
    learn(TalentType::DamageMultiplier);
    // 40 damage * 1.5 attack speed * 1.25 talent buff = 75.
    EXPECT_EQ(agent(id)->dpsSortKey(), perLevel * 75);
}

class Growth : public InventoryFixture {
protected:
    static std::vector<ItemID> hireCopies(int count, int index, int awaken = 0) {
        std::vector<ItemID> ids(count);
        std::ranges::generate(ids, [&] { return hireAgent(index, awaken); });
        return ids;
    }
    static int agentCount() { return inventory().agentMap()->Count(); }
};

TEST_F(Growth, AnAdDoublesAnAgentsPrice) {
    const auto listed = rewardAs<TokenReward>(AgentPriceInfoManager::instance().at(agentRow(1).rarity).getReward());
    // The amount is copied before the sale, so that the last check can tell whether doubling the
    // price has altered the listed reward itself.
    const int amount = listed->amount;
    const ItemID id = hireAgent(1);
    EXPECT_EQ(failureOf(inventory().sellCharacter(id, 2)), "");
    EXPECT_EQ(failureOf(inventory().sellCharacter(id, 2)), "Exception_InvalidOperation");
    EXPECT_EQ(held(TokenItem::genKey(listed->tokenType)), 2 * amount);
    EXPECT_EQ(listed->amount, amount);
}

TEST_F(Growth, AManagerSellsForHalfAHire) {
    BankManagerInfo row;
    row.id = "probe";
    // The awaken level ties the manager to its hiring row: 7 leads to the gachaID BankManager_7,
    // under which the profile also counts the hires.
    row.awaken = 7;
    Testing::addRow<BankManagerInfoManager>(row);
    GachaInfo hiring;
    hiring.gachaID = "BankManager_7";
    hiring.costs = {"Currency(Soft1,101)", "Currency(InvasionToken,40)"};
    // The increases pair up with the costs by position: the first grows threefold per hire, the
    // second stays at 40, half of which is 20.
    hiring.increase = {3, 0};
    Testing::addRow<GachaInfoManager>(hiring);

    const ItemID id = hire("probe", CharacterType::BankManager);
    const auto priceAfter = [&](int hires, float multiplier) {
        ProfileData changed = profile();
        changed.GachaRecord["BankManager_7"] = hires;
        load(changed);
        return inventory().getSellCost(id, multiplier).value()->encode();
    };
    EXPECT_EQ(priceAfter(3, 1), "Currency(InvasionToken,20)");
    // Holding some Soft1 is enough to move the price to the first cost, although 101 would not pay
    // for the next hire.
    grant("Currency(Soft1,101)");
    EXPECT_EQ(priceAfter(3, 1), "Currency(Soft1,454)");  // 101 * 3^2 / 2
    // With no hires on record the exponent stays at 0 and does not become -1. Halving and the
    // multiplier of 2 cancel out to 101, so the half must not be rounded down to 50 first.
    EXPECT_EQ(priceAfter(0, 2), "Currency(Soft1,101)");
}

TEST_F(Growth, AwakeningTakesFiveFreeCopiesOrNothing) {
    const auto ids = hireCopies(4, 1);
    const auto with = [&](ItemID fifth) { return inventory().awakenAgent({ids[0], ids[1], ids[2], ids[3], fifth}); };
    const ItemID busy = hireAgent(1);
    place(busy);

    EXPECT_EQ(failureOf(inventory().awakenAgent(ids)), "Exception_InvalidOperation");
    // The fifth copy is in turn assigned, another agent, already awakened, and not owned at all.
    // The two hires made here stay in the inventory.
    for (const ItemID unfit : {busy, hireAgent(2), hireAgent(1, 1), ItemID{999}})
        EXPECT_EQ(failureOf(with(unfit)), "Exception_Agent_AwakenFail");
    EXPECT_TRUE(with(ids[0]).hasException());
    // Four copies, the busy one and the two hired in the loop: no failed attempt has used up
    // anything.
    EXPECT_EQ(agentCount(), 7);

    place(0);
    EXPECT_EQ(with(busy).value(), &agentRow(1, 1));
    // Five copies go and one awakened agent comes: 7 - 5 + 1 = 3. Together with the awakened one
    // from the loop that makes two in its group.
    EXPECT_EQ(agentCount(), 3);
    EXPECT_EQ(inventory().sortedAgentIdGroup()->at(agentRow(1, 1).id)->Count(), 2);
    EXPECT_EQ(failureOf(inventory().awakenAgent(hireCopies(5, 1, 1))), "Exception_Agent_AwakenMax");

    ProfileData bought = profile();
    bought.ProductBought["Awakening_Ingredient_Reduction"] = 1;
    load(bought);
    // With the product bought, three copies are enough where five were needed.
    EXPECT_EQ(failureOf(inventory().awakenAgent(hireCopies(3, 2))), "");
}

TEST_F(Growth, TransformingGivesSoulsAndLeavesOneAgent) {
    std::vector<ItemID> ids{hireAgent(4), hireAgent(2), hireAgent(4, 1), hireAgent(4)};
    // These four are all the agents owned, so transforming them would leave none. The busy agent
    // hired next is the one that may remain.
    EXPECT_EQ(failureOf(inventory().transformAgents(ids)), "Exception_Agent_TransformLastAgent");
    const ItemID busy = hireAgent(1);
    place(busy);
    EXPECT_EQ(failureOf(inventory().transformAgents({ids[0], busy})), "Exception_Agent_TransformBusyAgent");
    EXPECT_EQ(failureOf(inventory().transformAgents({ids[0], 999})), "Exception_Agent_TransformFail");
    EXPECT_TRUE(inventory().transformAgents({ids[0], ids[0]}).hasException());

    std::vector<std::string> announced;
    const auto watch = inventory().soulTransformEvent().register_([&](const std::vector<RewardPtr>& souls) {
        for (const RewardPtr& soul : souls)
            announced.push_back(soul->encode());
    });
    inventory().transformAgents(ids);
    // Souls are summed per agent, in the order of first appearance. A plain copy gives 1 and one
    // awakened once gives 5, as many as the copies it took, so agent 4 yields 1 + 5 + 1 = 7.
    EXPECT_THAT(announced, ElementsAre("Soul(Specific,4,7)", "Soul(Specific,2,1)"));
    EXPECT_EQ(held("AgentSoul_Specific_4"), 7);
    EXPECT_EQ(agentCount(), 1);
}

TEST_F(Growth, PrestigeResetsOneAwakenLevel) {
    int recalculations = 0;
    const auto watch = AdjustedFloorInfo::onRecalculateInfo().register_([&] { ++recalculations; });
    // The floors are recalculated even when there is no agent to reset.
    inventory().prestigeAgents(0);
    EXPECT_EQ(recalculations, 1);

    const ItemID plain = hireAgent(1);
    const ItemID awakened = hireAgent(1, 1);
    setLevel(plain, 30);
    setLevel(awakened, 20);
    // Asking for more agents than there are returns those that exist, highest level first.
    EXPECT_THAT(inventory().getHighestLevelAgentList(3), ElementsAre(agent(plain), agent(awakened)));
    inventory().prestigeAgents(0);
    restart();
    EXPECT_EQ(std::pair(agent(plain)->level, agent(awakened)->level), std::pair(1, 20));
    // The level reached before the reset is remembered and saved, although the agent itself is
    // back at level 1.
    EXPECT_THAT(agent(plain)->rewardedLevels, ElementsAre(30));
}

class Gallery : public InventoryFixture {
protected:
    // Reads the dot and clears it, so that the next call reports only what was raised in between.
    static bool takeDot(const std::string& key) {
        const bool raised = NotifyController::instance().notifierSet()->contains(key);
        NotifyController::instance().setNotifier(key, false);
        return raised;
    }
};

TEST_F(Gallery, TheCollectionOutlivesItsAgents) {
    const ItemID first = hireAgent(1);
    EXPECT_TRUE(takeDot("gallery"));
    const ItemID second = hireAgent(1);
    EXPECT_FALSE(takeDot("gallery"));

    ProfileData old = profile();
    // A save may lack the collection while it still holds agents. Loading has to fill it from them
    // before both are sold, or nothing would be left to derive it from.
    old.Collection.clear();
    load(old);
    inventory().sellCharacter(first, 1);
    inventory().sellCharacter(second, 1);
    restart();
    EXPECT_THAT(gallery().collectionSet()->toList(), ElementsAre(agentRow(1).id));
    EXPECT_EQ(gallery().getTalentMap(1)->Count(), 4);
}

TEST_F(Gallery, ANewcomersFiguresAreLoadedBeforeItIsPlaced) {
    openBundles();
    const AgentInfo& row = agentRow(2);
    hireAgent(2);
    // Loading spreads over frames, so it gets some to finish in before the pools are asked.
    for (int frames = 0; frames < 50; ++frames)
        frame();

    // A pool that is there already answers at once; the first ask for one would have to load it.
    auto& pools = TemplatePoolManager::instance();
    EXPECT_TRUE(pools.preloadAsset<AgentController>(row.modelPath).isSuccess());
    EXPECT_TRUE(pools.preloadAsset<ProjectileController>(row.projectilePath).isSuccess());
    EXPECT_TRUE(pools.preloadAsset<SkeletonGraphicController>(row.uiModelPath).isSuccess());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Gallery, AFinishedTalentOpensItsNextTier) {
    constexpr auto type = TalentType::DamageMultiplier;
    const AgentTalentInfo& first = *AgentTalentInfoManager::instance().get(type, 1);
    const AgentTalentInfo& second = *AgentTalentInfoManager::instance().get(type, 2);
    hireAgent(1);
    EXPECT_EQ(failureOf(gallery().levelUpTalent({type, 1, 1})), "Exception_NotEnoughQuantity");
    EXPECT_EQ(gallery().getTalentBuff(type, 1), 1);

    grant("Soul(Specific,1,100000)");
    // Each call buys one level, and the loop ends at the first refusal. That tier 2 opens
    // afterwards shows that the cap was the reason and not a lack of souls.
    while (!gallery().levelUpTalent({type, 1, 1}).hasException()) {
    }
    EXPECT_LT(held("AgentSoul_Specific_1"), 100'000);
    EXPECT_EQ(profile().Talent.size(), 1u);
    restart();

    EXPECT_TRUE(gallery().levelUpTalent({type, 2, 1}).value());
    // Tiers add up: the full first tier and one level of the second both count on top of 1, and
    // only for agent 1.
    EXPECT_FLOAT_EQ(gallery().getTalentBuff(type, 1), 1 + first.increment * first.maxLevel() + second.increment);
    EXPECT_EQ(gallery().getTalentBuff(type, 2), 1);
    EXPECT_EQ(gallery().totalTalentLevelSingleSeq()->content(), first.maxLevel() + 1);
    EXPECT_THAT(gallery().talentRecordMap()->at({type, 2, 1})->description(),
                testing::HasSubstr(formatNumber(second.increment, "0.#%")));
}

TEST_F(Gallery, LevelOneThousandOpensAwakening) {
    const ItemID id = hireAgent(1);
    // An awakened agent at level 1000 does not open awakening; the plain one has to get there, and
    // it still lacks one level.
    setLevel(hireAgent(1, 1), 1000);
    setLevel(id, 999);
    place(id);
    EXPECT_EQ(gallery().unlockedAwakenVar().getValue(), 0);

    takeDot("evolution");
    grant("Currency(Soft0,1e300)");
    inventory().upgradeAgent(id, 1);
    EXPECT_EQ(gallery().unlockedAwakenVar().getValue(), 1);
    EXPECT_TRUE(takeDot("evolution"));
    place(0);
    // Taking the agent off its floor must not announce the same unlock again.
    EXPECT_FALSE(takeDot("evolution"));

    ProfileData behind = profile();
    behind.UnlockedAwaken = 0;
    // Loading raises an unlocked level that lags behind what the saved agents have already
    // reached.
    load(behind);
    EXPECT_EQ(gallery().unlockedAwakenVar().getValue(), 1);
}

/// Two money boxes of one tier, whose three levels take 2, 3 and 4 copies.
class Accessories : public InventoryFixture {
protected:
    Accessories() {
        Testing::addRow<AccessoryLevelInfoManager>({9, {{1, 50, 2}, {2, 60, 3}, {3, 70, 4}}});
        for (const char* id : {"a", "b"})
            Testing::addRow<AccessoryInfoManager>({.id = id, .tier = 9, .type = AccessoryType::MoneyBox});
        // The rows were added after the fixture had loaded its profile, so another load is needed
        // for the controller to pick them up.
        reload();
    }

    static AccessoryController& accessories() { return AccessoryController::instance(); }
};

TEST_F(Accessories, CopiesRaiseTheLevelAndOnlyObtainedOnesAreSaved) {
    const auto progress = [] {
        const AccessoryPtr box = accessories().accessoryMap()->at("a");
        return std::pair(box->level, box->amount);
    };
    EXPECT_EQ(profile().Accessory.size(), 4u);
    grant("Accessory(a,6)");
    // Starting from level 1, the 6 copies pay 2 and then 3, which leaves level 3 with 1 copy.
    EXPECT_EQ(progress(), std::pair(3, 1));
    grant("Accessory(a,10)");
    accessories().setActiveAccessory(AccessoryType::MoneyBox, "a");
    restart();
    // At the last level copies gather only up to its own 4; of the 1 + 10 the rest is lost. The
    // untouched box b adds no record to the save.
    EXPECT_EQ(progress(), std::pair(3, 4));
    EXPECT_EQ(profile().Accessory.size(), 5u);
    EXPECT_EQ(accessories().getActiveAccessory(AccessoryType::MoneyBox)->multiplier(), 70);
}

TEST_F(Accessories, TheActiveMoneyBoxRefreshesTheFloors) {
    int refreshes = 0;
    const auto watch = AdjustedFloorInfo::onRecalculateInfo().register_([&] { ++refreshes; });
    accessories().setActiveAccessory(AccessoryType::MoneyBox, "a");
    EXPECT_EQ(refreshes, 1);
    grant("Accessory(a,1)");
    grant("Accessory(MoneyBox_0,1000)");
    // One copy does not reach the 2 needed for a level, and the other box is not active, so the
    // floors keep their figures.
    EXPECT_EQ(refreshes, 1);
    grant("Accessory(a,4)");
    // The 1 + 4 copies pay for two levels at once, yet the floors are refreshed a single time.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Accessories, EqualOnesAreBothListed) {
    const auto boxes = accessories().accessoriesGroup()->at(AccessoryType::MoneyBox);
    const auto best = [&] { return boxes->at(0)->id + " " + boxes->at(1)->id + " " + boxes->at(2)->id; };
    // Boxes a and b tie here, and a list that took equal rank for identity would drop one of them.
    EXPECT_EQ(best(), "MoneyBox_0 b a");
    grant("Accessory(b,1)");
    grant("Accessory(a,2)");
    // A single copy makes b obtained and lifts it above MoneyBox_0; two copies bring a to level 2,
    // where 60 beats 50.
    EXPECT_EQ(best(), "a b MoneyBox_0");
}

}  // namespace
}  // namespace Kestin::Orvale
