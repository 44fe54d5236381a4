/*
 * Tests the roll page and the loot table popup against a gacha row made up for the purpose, so
 * that prices and counts are known. The page hands its button's current costs to a callback, which
 * records them and starts the roll; the roll raises the count, and the page has to follow with a
 * new price, a new state and a new countdown. The last tests need no page and check how prizes are
 * sorted and worded.
 */
#include "game/characters/gacha/GachaController.h"
#include "game/characters/gacha/screens/GachaGroupElement.h"
#include "game/characters/gallery/screens/ConfirmLootTablePopupUIPanel.h"
#include "game/config/tables/GachaInfo.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/InventoryFixture.h"
#include "tests/game/support/Tables.h"
#include "zustage/ui/core/OnElementCallback.h"

namespace Kestin::Orvale {
namespace {

/// A page of one button, whose price in moon coins doubles with every roll.
class GachaPage : public InventoryFixture {
protected:
    GachaPage() {
        GachaPoolInfo pool{"plain"};
        pool.rewards.emplace_back().reward = "Chest(Normal,1)";
        Testing::addRow<GachaPoolInfoManager>(pool);
        GachaInfo probe;
        probe.gachaID = "probe";
        // With an increase of 2, the price after n rolls is 100 times 2 to the n: 100, 200, 400,
        // 800.
        probe.costs = {"Currency(Soft1,100)"};
        probe.increase = {2};
        probe.reward = "Gacha(plain,1)";
        probe.guaranteedCount = 10;
        probe.guaranteedReward = "Gacha(plain,1)";
        Testing::addRow<GachaInfoManager>(probe);
        group.groupId = "probes";
        group.guaranteedGachaId = "probe";
        // The id and the count of 1 are what single() uses to find the button, so they have to
        // agree.
        group.gachas = {{"probe", 1, "Single"}};
    }

    GachaUIPanel::GachaGroupElement makePage() {
        // The callback holds the fixture's address, so a page must not outlive its test.
        return GachaUIPanel::GachaGroupElement(group, [this](const std::string& id, int count, const auto& costs) {
            // Recorded before the roll starts, so this is the price the button offered and not the
            // one that the roll raises it to. The costs have a deduced type here, which is why the
            // call needs the word template.
            charged.push_back(costs.at(0)->template as<CurrencyCost>()->amount);
            EXPECT_TRUE(GachaController::instance().startGacha(id, count, costs).value());
        });
    }

    static std::shared_ptr<GachaUIPanel::GachaButtonElement> single(const GachaUIPanel::GachaGroupElement& page) {
        return page.button("probe", 1);
    }
    static BigInteger shownPrice(const GachaUIPanel::GachaGroupElement& page) {
        return single(page)->costs().at(0)->as<CurrencyCost>()->amount;
    }
    static void press(const GachaUIPanel::GachaGroupElement& page) {
        single(page)->getProperty("leftClickCallback").as<OnElementCallback>()(Value());
    }
    static std::string state(const GachaUIPanel::GachaGroupElement& page) {
        return single(page)->getProperty("state").as<std::string>();
    }

    GachaGroupInfo group;
    std::vector<BigInteger> charged;
};

TEST_F(GachaPage, ARollButtonOffersAndChargesThePriceThatEarlierRollsRaised) {
    // Just enough for three rolls: 100 + 200 + 400. The purse then stands at 0 and the next price
    // at 800.
    grant("Currency(Soft1,700)");
    const auto page = makePage();
    EXPECT_EQ(shownPrice(page), 100);

    press(page);
    EXPECT_EQ(shownPrice(page), 200) << "the roll raised the price while the player could still pay it";
    EXPECT_EQ(state(page), "active");
    press(page);
    press(page);
    // Each entry is the price shown before its press, so the page did not charge a price left over
    // from an earlier state.
    EXPECT_EQ(charged, (std::vector<BigInteger>{100, 200, 400}));
    EXPECT_EQ(inventory().getCurrency(CurrencyType::Soft1), 0);
    EXPECT_EQ(shownPrice(page), 800);
    EXPECT_EQ(state(page), "inactive");
    EXPECT_TRUE(single(page)->interactable()) << "a price out of reach offers the shop";
}

TEST_F(GachaPage, ALoadedRollCountRaisesThePriceAndItsWatch) {
    // The page is made before the load, so it has to take up the loaded count of 2 by itself and
    // show 100 times 4.
    const auto page = makePage();
    ProfileData saved = profile();
    saved.GachaRecord["probe"] = 2;
    load(saved);
    EXPECT_EQ(shownPrice(page), 400);

    // 300 would pay for a first or second roll but not for 400. If the page still watched for the
    // old price, the button would turn active here.
    grant("Currency(Soft1,300)");
    EXPECT_EQ(state(page), "inactive") << "a purse that covers the old price does not cover this one";
    grant("Currency(Soft1,100)");
    EXPECT_EQ(state(page), "active");
    press(page);
    EXPECT_EQ(charged, std::vector<BigInteger>{400});
}

TEST_F(GachaPage, TheGuaranteeCountsDownAndStartsAgainOnceGiven) {
    const auto page = makePage();
    EXPECT_EQ(page.getProperty("guaranteedRemain"), "10");
    for (int roll = 0; roll < 9; ++roll)
        GachaController::instance().startGacha("probe", 1, {}).value();
    EXPECT_EQ(page.getProperty("guaranteedRemain"), "1");
    GachaController::instance().startGacha("probe", 1, {}).value();
    EXPECT_EQ(page.getProperty("guaranteedRemain"), "10");
}

TEST_F(GachaPage, EveryPrizeListsAgentsByRarityThenTheRarestOtherPrizeFirst) {
    const auto entry = [](const std::string& reward, double chance) {
        return std::pair(RewardDispatcher::decodeReward(reward), chance);
    };
    // The chances are chosen so that they alone cannot explain the order: the agents at 0.2 must
    // come before the chest at 0.01, while among the chests 0.01 must come before 0.3.
    LootTable table{entry("Chest(Normal,1)", 0.3), entry("Character(Agent,pip_0)", 0.2), entry("Chest(Rare,1)", 0.01),
                    entry("Character(Agent,glimmer_0)", 0.001), entry("Character(Agent,maud_0)", 0.2)};
    // The sort compares the keys in ascending order and is stable, so prizes with equal keys keep
    // their places in the table.
    std::ranges::stable_sort(table, {}, &ConfirmLootTablePopupUIPanel::getRewardSortKey);
    std::vector<std::string> order;
    for (const auto& [reward, chance] : table)
        order.push_back(reward->encode());
    EXPECT_THAT(order, testing::ElementsAre("Character(Agent,glimmer_0)", "Character(Agent,pip_0)",
                                            "Character(Agent,maud_0)", "Chest(Rare,1)", "Chest(Normal,1)"));
}

TEST_F(GachaPage, APrizesChanceIsRoundedAsWrittenInDecimals) {
    const RewardPtr chest = RewardDispatcher::decodeReward("Chest(Normal,1)");
    // 0.625 and 10.125 percent lie exactly between two shown values and must go up to 0.63 and
    // 10.13. Formatting that rounds such ties to the even digit would give 0.62 and 10.12.
    for (const auto& [chance, shown] : {std::pair(1.0 / 160, "0.63%"), std::pair(0.10125, "10.13%"),
                                        std::pair(1.0 / 3, "33.33%"), std::pair(1.0, "100.00%")})
        EXPECT_EQ(ConfirmLootTablePopupUIPanel::LootTableItemElement(chest, chance)
                      .getProperty("percentage")
                      .as<std::string>(),
                  shown)
            << chance;
}

TEST_F(GachaPage, APrizeSaysHowManyItHoldsOnlyWhenMoreThanOne) {
    // An amount of one gives an empty text and not "x1", for chests as well as for agents.
    for (const auto& [prize, shown] : {std::pair("Chest(Normal,1)", ""), std::pair("Chest(Normal,3)", "x3"),
                                       std::pair("Character(Agent,pip_0)", "")})
        EXPECT_EQ(ConfirmLootTablePopupUIPanel::LootTableItemElement(RewardDispatcher::decodeReward(prize), 0.5)
                      .getProperty("amount")
                      .as<std::string>(),
                  shown)
            << prize;
}

}  // namespace
}  // namespace Kestin::Orvale
