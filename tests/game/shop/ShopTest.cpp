/*
 * Checks the shop's purchases from price to delivery, and the lasting effects they leave in the
 * profile. Most tests buy made-up products for 10 moonstones through buy(), which turns a refusal
 * into its key; those on permanent products and subscriptions skip the price by using deliver() or
 * grant(). Restarts and loads in between show what is kept with the profile. The subscription
 * tests also depend on the clock, because a day's delivery is tied to midnight and the expiry to
 * the hour of purchase.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/ProductInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/ShopController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"

namespace Kestin::Orvale {
namespace {

using enum SubscriptionType;

class ShopTest : public GameFixture {
protected:
    /// For 10 moonstones.
    static ProductInfo product(std::string id, std::vector<std::string> rewards, std::vector<std::string> bonus = {}) {
        ProductInfo info;
        info.productId = std::move(id);
        info.cost = "Token(MythicalHard,10)";
        info.rewards = std::move(rewards);
        info.firstPurchaseRewards = std::move(bonus);
        return info;
    }

    /// The key of the refusal, or "".
    std::string buy(const ProductInfo& info) { return keyOf(shop.initiatePurhcase(info).exception()); }
    static int held(TokenType token) {
        return InventoryController::instance().getStackableAmount(TokenItem::genKey(token));
    }

    ShopController& shop = ShopController::instance();
};

TEST_F(ShopTest, APurchaseTakesItsPriceAndOnlyTheFirstBringsTheBonus) {
    // The bonus is a hundred times the reward, so the totals tell them apart: 1 + 100 = 101 after
    // the first purchase, 102 after the second.
    const ProductInfo tickets = product("Tickets", {"Token(GoldenTicket,1)"}, {"Token(GoldenTicket,100)"});
    int shown = 0;
    const Registration popup = shop.onShowQueue().register_([&] { ++shown; });
    std::vector<std::size_t> reported;  // the rewards of each purchase
    const Registration analytics =
        shop.onTokenPurchase().register_([&](const auto& purchase) { reported.push_back(purchase.rewards.size()); });
    std::vector<bool> bonusCards;  // whether each card queued for the player is told as the bonus
    const Registration cards = RewardDispatcher::onEnqueued().register_(
        [&](const RewardPtr&, bool firstPurchaseBonus) { bonusCards.push_back(firstPurchaseBonus); });
    // Enough for two purchases with 5 left over, so the third is refused for want of 10.
    grant("Token(MythicalHard,25)");

    EXPECT_EQ(buy(tickets), "");
    EXPECT_EQ(held(TokenType::GoldenTicket), 101);
    // The second purchase must still count as the second after a restart, or the bonus would be
    // paid again.
    restart();
    // On the world map a purchase is not shown at once, which is why two purchases give one popup.
    goTo(GameState::UI_WorldMap);
    EXPECT_EQ(buy(tickets), "");
    EXPECT_NE(buy(tickets), "");

    EXPECT_EQ(held(TokenType::GoldenTicket), 102);
    EXPECT_EQ(held(TokenType::MythicalHard), 5);
    EXPECT_EQ(shop.getProductPurchasedCount("Tickets"), 2);
    EXPECT_EQ(shown, 1);
    // Two rewards with the bonus, then one; the refused third purchase is not reported.
    EXPECT_EQ(reported, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(bonusCards, (std::vector<bool>{false, true, false}))
        << "the first purchase and its bonus, then the second";
}

// What is shown at once is shown where it was bought: in the shop, over the tower and in the invasion's badge shop.
TEST_F(ShopTest, WhatIsBoughtIsShownAtOnceOnlyWhereTheShopsAre) {
    const ProductInfo ticket = product("Ticket", {"Token(GoldenTicket,1)"});
    // Covers the five purchases of 10 below, so that no state fails for lack of moonstones.
    grant("Token(MythicalHard,100)");
    for (const auto& [state, showsAtOnce] : {std::pair{GameState::Battle, true},
                                             {GameState::UI_Shop, true},
                                             {GameState::UI_Invasion, true},
                                             {GameState::UI_WorldMap, false},
                                             {GameState::UI_Gacha, false}}) {
        goTo(state);
        // The count and its registration are made anew for each state, so one round cannot add to
        // the next.
        int shown = 0;
        const Registration popup = shop.onShowQueue().register_([&] { ++shown; });
        EXPECT_EQ(buy(ticket), "") << toText(state);
        EXPECT_EQ(shown, showsAtOnce ? 1 : 0) << toText(state);
    }
}

TEST_F(ShopTest, AGiftWithoutAPriceIsDelivered) {
    ProductInfo gift = product("Gift", {"Token(GoldenTicket,1)"});
    // The player has been granted nothing, so a price of zero must pass without any balance.
    gift.cost = "Currency(Soft0,0)";
    EXPECT_TRUE(shop.initiatePurhcase(gift).value());
    EXPECT_EQ(held(TokenType::GoldenTicket), 1);
}

TEST_F(ShopTest, WhatCannotBeGrantedCostsNothing) {
    grant("Token(MythicalHard,20)");
    grant("Subscription(DoubleInvasionToken,30)");
    // Leaves 10 of the 20 moonstones, enough for one more purchase, so the refusals below are not
    // about the price.
    EXPECT_EQ(buy(product("No_Ads", {"NonConsumable(No_Ads)"})), "");

    // One reward that fails refuses the whole product: "a" repeats an owned No_Ads beside a good
    // ticket, "b" a subscription that is already running, and "c" fails on its bonus alone.
    for (const ProductInfo& refused : {product("a", {"Token(GoldenTicket,1)", "NonConsumable(No_Ads)"}),
                                       product("b", {"Subscription(DoubleInvasionToken,7)"}),
                                       product("c", {"Token(GoldenTicket,1)"}, {"Character(Agent,nobody)"})})
        EXPECT_EQ(buy(refused), "Exception_Purchasing_InvalidRewards") << refused.productId;
    EXPECT_EQ(held(TokenType::MythicalHard), 10);
    // No_Ads is the one product counted; refused ones leave no entry.
    EXPECT_EQ(shop.productBoughtMap()->Count(), 1);
}

TEST_F(ShopTest, PermanentProductsAddUpAndBelongToTheProfile) {
    const auto points = [&] {
        return std::array{shop.foreverIncomeMultiplier()->content(), shop.foreverIdleMultiplier().getValue(),
                          shop.invasionTokenMultiplier_Forever()->content(),
                          shop.getProductPurchasedCount(ProductID::BountyTicket_Expansion)};
    };
    for (const std::string id : {"Double_Forever_Income", "Double_Forever_Income", "Double_Forever_Idle",
                                 "Double_Invasion_Token_Forever", "BountyTicket_Expansion", "BountyTicket_Expansion"})
        shop.deliver(product(id, {"NonConsumable(" + id + ")"}), false);

    restart();
    // A doubling is worth 2 and nothing owned is 0, so two income products give 2 + 2 = 4. The
    // last number is a plain count of purchases.
    EXPECT_EQ(points(), (std::array{4, 2, 2, 2}));
    // An empty profile must take the effects away again, or they would pass from one player to the
    // next.
    load(ProfileData());
    EXPECT_EQ(points(), (std::array{0, 0, 0, 0}));
}

TEST_F(ShopTest, ASubscriptionPaysEveryDayUntilItExpires) {
    const auto collect = [&] { return keyOf(shop.collectSubscription(SpecialDailyDelivery).exception()); };
    EXPECT_EQ(collect(), "Exception_ClaimReward_ProductNotOwned");
    grant("Subscription(SpecialDailyDelivery,2)");
    EXPECT_EQ(collect(), "Exception_ClaimReward_ProductNotReady") << "the first day came with the purchase";

    // Noon plus twelve hours is midnight, and a new day's delivery is ready at that very moment.
    pass(TimeSpan(12, 0, 0));
    EXPECT_EQ(collect(), "");
    restart();
    EXPECT_EQ(collect(), "Exception_ClaimReward_ProductNotReady");

    const ProfileData running = profile();
    // 12 + 36 = 48 hours: the two days are over to the second, and the subscription already counts
    // as not owned.
    pass(TimeSpan(36, 0, 0));
    EXPECT_EQ(collect(), "Exception_ClaimReward_ProductNotOwned");
    pass(TimeSpan(0, 0, 1));
    EXPECT_TRUE(shop.subscriptionMap()->empty());
    // This profile was saved while the subscription ran, but the clock has moved past its end, so
    // loading must not bring it back.
    load(running);
    EXPECT_TRUE(shop.subscriptionMap()->empty());
}

TEST_F(ShopTest, TheClosestExpiryGoesByTimeAndThenByType) {
    grant("Subscription(StandardDailyDelivery,3)");
    grant("Subscription(DoubleInvasionToken,1)");
    // Expires together with the one granted just before it, so the type decides; the order of the
    // grants would have named the other.
    grant("Subscription(SpecialDailyDelivery,1)");
    EXPECT_EQ(shop.closestExpirySubscriptionSeq()->content()->type, SpecialDailyDelivery);
    // After 25 hours both one-day subscriptions have ended and the three-day one is left.
    pass(TimeSpan(25, 0, 0));
    EXPECT_EQ(shop.closestExpirySubscriptionSeq()->content()->type, StandardDailyDelivery);
}

}  // namespace
}  // namespace Kestin::Orvale
