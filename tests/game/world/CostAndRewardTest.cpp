/*
 * Checks the text forms of costs and rewards and what becomes of them: decoding, scaling, adding
 * up, flattening loot pools, choosing sprites, paying and granting. The tests without a fixture
 * compare decoded values, and the one for loot tables first adds two pools to the game's table.
 * Those on the inventory fixture grant rewards from text and consume costs, then look at the
 * balances, at the calls that tell whether a cost is affordable, and at the rewards queued for
 * showing.
 */
#include "game/config/art/SpriteResolver.h"
#include "game/config/tables/GachaInfo.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/costs/NotEnoughCurrencyException.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/InventoryFixture.h"

#include <limits>

namespace Kestin::Orvale {
namespace {

using namespace CostHandler;
using RewardDispatcher::collapse;
using RewardDispatcher::decodeReward;
using RewardDispatcher::decodeRewards;
using RewardDispatcher::dispatch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CostText, AmountsAreWholeNumbersOfAnySize) {
    const auto amountOf = [](const std::string& text) {
        return decodeCostAs<CurrencyCost>("CURRENCY(Soft0," + text + ")")->amount.toString();
    };
    EXPECT_EQ(amountOf("250"), "250");
    EXPECT_EQ(amountOf("1.5e3"), "1500");
    EXPECT_EQ(amountOf("2500e-2"), "25");
    EXPECT_EQ(amountOf("7.00"), "7");
    // Needs exact arithmetic: the last 1 stands 24 places after the point, so an exponent of 30
    // puts six zeros behind it. A double would lose that digit.
    EXPECT_EQ(amountOf("1.000000000000000000000001E+30"), "1000000000000000000000001000000");

    Testing::LogCapture log;
    // Refused are signs, missing digits, a second point and whatever is not whole once the
    // exponent is applied: 15e-1 is 1.5, whereas 2500e-2 above is 25. The last text is a whole
    // number, but it fails too instead of growing to a billion digits.
    for (const char* text : {"1.5", "-1", "+1", "", ".", "e3", "1e", "1.2.3e5", "15e-1", "1e999999999"})
        EXPECT_THAT([&] { amountOf(text); },
                    ThrowsMessage<FormatException>(HasSubstr("Cannot parse currency amount : ")))
            << text;
    // Failures are logged in the order of the loop, so the front one belongs to "1.5".
    EXPECT_THAT(log.exceptions().front(), HasSubstr("Cannot decode cost, with value Soft0, 1.5"));
}

TEST(CostText, EachKindReadsItsArguments) {
    Testing::LogCapture log;
    // A token type may be given by its number, and an argument too many does not fail the
    // decoding.
    EXPECT_EQ(decodeCostAs<TokenCost>("Token(2, 7, ignored)")->tokenType, TokenType::GachaTicket);
    EXPECT_EQ(decodeCostAs<IapCost>("Purchasing(Gems,4.99)")->displayCost, 4.99f);
    // The text has no place for the agent, so the index stays -1 unless the caller supplies it, as
    // the next line does with 12.
    EXPECT_EQ(decodeCostAs<AgentSoulCost>("AgentSoul(5)")->index, -1);
    EXPECT_EQ(decodeAgentSoulCost("AgentSoul(5)", 12)->as<AgentSoulCost>()->index, 12);

    EXPECT_THROW(decodeCostAs<TokenCost>("DailyLimit(DailyGacha)"), InvalidCastException);
    // In turn: a currency in the wrong case, a number that is no currency, a missing amount, an
    // unknown kind, and a kind without arguments.
    for (const char* text : {"Currency(soft0,10)", "Currency(99,10)", "Token(HardCurrency)", "Gold(1)", "Currency"})
        EXPECT_THROW(decodeCost(text), Exception) << text;
}

TEST(CostScaling, TruncatesAndNeverWrapsRound) {
    // 10 times 0.25 is 2.5, which is cut to 2.
    EXPECT_EQ(multiply(decodeCost("Token(HardCurrency,10)"), 0.25)->as<TokenCost>()->amount, 2);
    // The product does not fit an int, so it stops at the largest one; currency amounts are big
    // integers and go on exactly, as the next check shows.
    EXPECT_EQ(multiply(decodeCost("Token(HardCurrency,10)"), 1e12)->as<TokenCost>()->amount,
              std::numeric_limits<int>::max());
    EXPECT_EQ(multiply(decodeCost("Currency(Soft1,1e30)"), 2.5)->as<CurrencyCost>()->amount,
              BigInteger(25).shiftDecimal(29));

    const CostPtr limit = decodeCost("DailyLimit(DailyGacha)");
    // A daily limit has no amount to scale and comes back as it was, while a purchase refuses to
    // be scaled at all.
    EXPECT_EQ(multiply(limit, 10), limit);
    EXPECT_THROW(multiply(decodeCost("Purchasing(Gems,1)"), 2), NotSupportedException);
}

TEST(RewardText, EveryKindSurvivesEncodingAndEqualsOnlyItself) {
    const std::vector<std::string> texts{"Currency(Soft1,2000000)",
                                         "Currency(Soft1,3)",
                                         "Token(GoldenTicket,3)",
                                         "Character(BankManager,x)",
                                         "Boost(2,1800,1)",
                                         "InstantCash(7200,2)",
                                         "Soul(General,3,10)",
                                         "Soul(Specific,3,10)",
                                         "Chest(Rare,1)",
                                         "Accessory(x,1)",
                                         "Subscription(DoubleInvasionToken,30)",
                                         "DailyReward(Premium,28)",
                                         "NonConsumable(x)",
                                         "Gacha(x,1)"};
    for (const std::string& text : texts) {
        // The round trip holds because the texts are already in the form that encode writes, with
        // durations in seconds and no spaces.
        EXPECT_EQ(decodeReward(text)->encode(), text);
        // Each text meets every one in the list, itself included, so rewards that differ in one
        // argument, such as the two Soft1 amounts, must come out unequal.
        for (const std::string& other : texts)
            EXPECT_EQ(RewardDispatcher::equal(decodeReward(text), decodeReward(other)), text == other) << text << other;
    }
    // The kind is read in any case here, spaces are dropped, and 30m becomes 30 * 60 = 1800
    // seconds.
    EXPECT_EQ(decodeReward("boost(2, 30m, 1)")->encode(), "Boost(2,1800,1)");
    // Two nulls do not count as equal rewards, so a caller cannot use this to test for null.
    EXPECT_FALSE(RewardDispatcher::equal(nullptr, nullptr));
    EXPECT_THROW(decodeReward("Boost(2,30m)"), IndexOutOfRangeException);
    EXPECT_THROW(decodeReward("Soul(General,3,10)")->as<AgentSoulReward>()->index(), NotSupportedException);
}

TEST(RewardSum, OnlyMoneyOfOneKindAddsUp) {
    EXPECT_EQ(collapse(decodeRewards({"Currency(Soft0,5)", "Currency(Soft0,7)"}))->encode(), "Currency(Soft0,12)");
    EXPECT_EQ(collapse<TokenReward>(decodeRewards({"Token(0,1)", "Token(0,2)", "Token(0,4)"}))->amount, 7);
    // An empty list gives null, not a reward of zero, so the result must be checked before use.
    EXPECT_EQ(collapse<TokenReward>({}), nullptr);

    const auto adding = [](const char* a, const char* b) {
        // Puts the call off, so that the matchers can run it and catch what it throws.
        return [=] { collapse(decodeReward(a), decodeReward(b)); };
    };
    EXPECT_THAT(adding("Currency(Soft0,5)", "Currency(Soft1,7)"),
                ThrowsMessage<ArgumentException>("Currency Reward Type Mismatch"));
    // Even two equal chests are refused here, whereas sumAlike in the next test does add chests.
    EXPECT_THAT(adding("Chest(Rare,1)", "Chest(Rare,1)"),
                ThrowsMessage<ArgumentException>("Reward Type Not Collapsable"));
    EXPECT_THROW(adding("Currency(Soft0,5)", "Token(0,1)")(), ArgumentException);
}

TEST(RewardSum, AListNamesEachThingOnceWithAllThatCameOfIt) {
    const auto summed = [](const std::vector<std::string>& texts) {
        std::vector<std::string> sums;
        for (const RewardPtr& reward : RewardDispatcher::sumAlike(decodeRewards(texts)))
            sums.push_back(reward->encode());
        return sums;
    };
    // A sum stands where its thing first appeared: 10 + 25 + 10 = 45 tokens come first, then 1 + 2
    // = 3 rare chests.
    EXPECT_THAT(summed({"Token(HardCurrency,10)", "Chest(Rare,1)", "Token(HardCurrency,25)", "Chest(Normal,1)",
                        "Token(HardCurrency,10)", "Chest(Rare,2)"}),
                ElementsAre("Token(HardCurrency,45)", "Chest(Rare,3)", "Chest(Normal,1)"));
    // Only the same thing adds up: another currency, boost or soul is a card of its own, and so is every character.
    EXPECT_THAT(summed({"Currency(Soft0,5)", "Currency(Soft1,7)", "Currency(Soft0,1e30)", "Boost(2,30m,1)",
                        "Boost(3,30m,1)", "Boost(2,30m,2)", "Soul(General,3,1)", "Soul(General,4,1)",
                        "Character(Agent,A_A)", "Character(Agent,A_A)"}),
                ElementsAre("Currency(Soft0,1000000000000000000000000000005)", "Currency(Soft1,7)", "Boost(2,1800,3)",
                            "Boost(3,1800,1)", "Soul(General,3,1)", "Soul(General,4,1)", "Character(Agent,A_A)",
                            "Character(Agent,A_A)"));
    // The sum would be 2147484000, above the largest int, so it stops at 2147483647 and does not
    // turn negative.
    EXPECT_THAT(summed({"Token(HardCurrency,2147483000)", "Token(HardCurrency,1000)"}),
                ElementsAre("Token(HardCurrency,2147483647)"));
    EXPECT_TRUE(RewardDispatcher::sumAlike({}).empty());
    EXPECT_THROW(RewardDispatcher::sumAlike({nullptr}), ArgumentNullException);
}

TEST(LootTable, FlattensPoolsWithinPools) {
    const auto addPool = [](const char* id, std::initializer_list<std::pair<const char*, int>> entries) {
        GachaPoolInfo pool{id};
        for (const auto& [reward, ratio] : entries) {
            pool.rewards.emplace_back().reward = reward;
            pool.rewards.back().ratio = ratio;
        }
        GachaPoolInfoManager::instance().add(pool);
    };
    // Half of X falls to the currency and half to Y, which splits 1 to 4: 0.5 * 1/5 = 0.10 for the
    // chest and 0.5 * 4/5 = 0.40 for the token. The 3 and the 10 are amounts and leave the chances
    // alone.
    addPool("X", {{"Currency(Soft0,1)", 1}, {"Gacha(Y,3)", 1}});
    addPool("Y", {{"Chest(Rare,1)", 1}, {"Token(HardCurrency,1)", 4}});
    GachaPoolInfoManager::instance().onLoadComplete();

    std::vector<std::string> lines;
    for (const auto& [reward, chance] : RewardDispatcher::getLootTable(GachaReward("X", 10)))
        lines.push_back(formatText("{0} {1:F2}", reward->type(), chance));
    EXPECT_THAT(lines, ElementsAre("Currency 0.50", "Chest 0.10", "Token 0.40"));
}

TEST(RewardSprite, FollowsTheKind) {
    const auto spriteOf = [](const char* text) { return SpriteResolver::getSmallSpriteName(*decodeReward(text)); };
    // At the same amount HardCurrency gets a numbered picture and a GachaTicket a plain one.
    EXPECT_EQ(spriteOf("Token(HardCurrency,20000)"), "item_HardCurrency_6");
    EXPECT_EQ(spriteOf("Token(GachaTicket,20000)"), "item_token_GachaTicket");
    EXPECT_EQ(spriteOf("InstantCash(1h,1)"), "item_instantCash");
    EXPECT_EQ(spriteOf("DailyReward(Premium,1)"), "icon_DailyReward_Premium");
    EXPECT_THROW(spriteOf("Character(Agent,x)"), ArgumentOutOfRangeException);
}

using Paying = InventoryFixture;

TEST_F(Paying, TakesAllOrNothing) {
    // A cost of zero succeeds with the value false, where the costs paid at the end of this test
    // give true.
    const auto free = consume(decodeCost("Currency(Soft1,0)"));
    EXPECT_FALSE(free.hasException());
    EXPECT_FALSE(free.value());

    grant("Currency(Soft1,99)");
    grant("Token(GoldenTicket,2)");
    const auto tooDear = consume(decodeCost("Currency(Soft1,100)"));
    ASSERT_TRUE(exceptionAs<NotEnoughCurrencyException>(tooDear.exception()));
    EXPECT_EQ(exceptionAs<NotEnoughCurrencyException>(tooDear.exception())->type, CurrencyType::Soft1);
    // The 99 could be paid, but a third ticket is missing. The balance checked below is still 99,
    // so the list is tested as a whole before anything is taken.
    EXPECT_EQ(failureOf(consume(decodeCosts({"Currency(Soft1,99)", "Token(GoldenTicket,3)"}))),
              "Exception_NotEnoughQuantity");
    EXPECT_EQ(failureOf(consume(decodeCost("Purchasing(Gems,1)"))), "Cannot Consume Iap Cost");
    EXPECT_EQ(inventory().getCurrency(CurrencyType::Soft1), 99);

    // Holding exactly the price is enough.
    EXPECT_THAT(consume(decodeCosts({"Currency(Soft1,99)", "Token(GoldenTicket,2)"})).value(), ElementsAre(true, true));
    EXPECT_EQ(inventory().getCurrency(CurrencyType::Soft1), 0);
    EXPECT_EQ(held("Token_GoldenTicket"), 0);
}

TEST_F(Paying, WatchersHearOnlyFlips) {
    // General souls go by rarity, so those of this agent's rarity must count towards its soul
    // cost.
    const int rarity = agentRow(1).rarity;
    const std::tuple<CostPtr, std::string, CostPtr> cases[]{
        {decodeCost("Currency(Soft1,50)"), "Currency(Soft1,30)", decodeCost("Currency(Soft1,41)")},
        {decodeCost("Token(GoldenTicket,50)"), "Token(GoldenTicket,30)", decodeCost("Token(GoldenTicket,90)")},
        {decodeAgentSoulCost("AgentSoul(50)", 1), formatText("Soul(General,{0},30)", rarity),
         decodeAgentSoulCost("AgentSoul(41)", 1)},
    };
    for (const auto& [watched, thirty, spending] : cases) {
        std::vector<bool> heard;
        const auto watch =
            registerCostEnoughChange(watched, [&](const CostPtr&, bool enough) { heard.push_back(enough); });
        // The balance goes 30, 60, 90: the second grant passes the watched 50 and the third must
        // stay silent. Spending 41 then leaves 49, one too few, which is the second flip; the
        // token case spends all 90.
        for (int times = 0; times < 3; ++times)
            grant(thirty);
        consume(spending);
        EXPECT_THAT(heard, ElementsAre(true, false)) << thirty;
    }
}

TEST_F(Paying, AListIsAffordableWhileAllOfItIs) {
    const auto costs = decodeCosts({"Currency(Soft1,50)", "DailyLimit(DailyGacha)"});
    std::vector<bool> heard;
    const auto watch = registerCostEnoughChange(costs, [&](bool enough) { heard.push_back(enough); });

    grant("Currency(Soft1,50)");
    // Uses up the daily limit, whatever its size, by paying until a payment fails.
    while (!consume(costs[1]).hasException()) {
    }
    consume(costs[0]);
    DailyLimitController::instance().resetDailyLimits();
    // The used-up limit has turned the list to false. Spending the currency is then no flip, and
    // neither is the reset, since the 50 are gone by that time.
    EXPECT_THAT(heard, ElementsAre(true, false));

    grant("Currency(Soft1,50)");
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

// Records as text each reward that is queued for showing. The list is declared before the
// registration, so it exists before the callback can run and is destroyed after it.
class Granting : public InventoryFixture {
protected:
    std::vector<std::string> queued;
    Registration popup = RewardDispatcher::onEnqueued().register_(
        [this](const RewardPtr& reward, bool) { queued.push_back(reward->encode()); });
};

TEST_F(Granting, AFailureNeitherStopsTheOthersNorIsQueued) {
    // Three of the five fail, and the outcome carries the first failure in the order of the list.
    // The chest before them and the boost after them still arrive.
    const auto outcome = dispatch(
        decodeRewards({"Chest(Rare,2)", "Gacha(x,1)", "Soul(Specific,9999,1)", "Accessory(x,1)", "Boost(2,1h,3)"}),
        true);
    EXPECT_EQ(failureOf(outcome), "Cannot Dispatch Gacha Reward");
    EXPECT_THAT(queued, ElementsAre("Chest(Rare,2)", "Boost(2,3600,3)"));
    EXPECT_EQ(held("Chest_Rare"), 2);
    EXPECT_EQ(held("Boost_2_3600"), 3);

    // The fixture's grant does not queue what it gives, so the count stays at two.
    grant("Chest(Rare,1)");
    EXPECT_EQ(queued.size(), 2u);
}

TEST_F(Granting, ASubscriptionIsShownBeforeItsFirstDeliveryAndHeldOnlyOnce) {
    const RewardPtr subscription = decodeReward("Subscription(StandardDailyDelivery,30)");
    EXPECT_TRUE(RewardDispatcher::isValid(subscription));
    EXPECT_EQ(failureOf(dispatch(subscription, true)), "");
    // The first delivery is queued as well, so there is more than one entry, and the subscription
    // has to lead.
    ASSERT_GT(queued.size(), 1u);
    EXPECT_EQ(queued.front(), subscription->encode());

    // Once held, the subscription is no longer valid, and dispatching it again fails.
    EXPECT_FALSE(RewardDispatcher::isValid(subscription));
    EXPECT_EQ(failureOf(dispatch(subscription, true)), "Exception_Purchasing_InvalidRewards");
}

}  // namespace
}  // namespace Kestin::Orvale
