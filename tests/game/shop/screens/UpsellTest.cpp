/*
 * Checks what the popup for an unaffordable cost offers, in which order, and how the purchase
 * confirmation answers its requests. The first group of tests mostly turns reward and cost texts
 * into objects with the game's own decoders and passes them to static functions of the panel, so
 * no popup is opened. The second group drives the one shared confirmation popup through the
 * futures that its requests return. Both start from a new player with the shipped tables, so the
 * expected lists depend on the rows of those tables.
 */
#include "game/config/tables/ProductInfo.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "game/shop/products/screens/NotEnoughCostPopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;

class UpsellTest : public GameFixture {
protected:
    // Reduces the offered rows to their ids, in the order offered, so that a failed expectation
    // prints readable names instead of pointers.
    static std::vector<std::string> offeredFor(std::string_view cost) {
        std::vector<std::string> ids;
        for (const ProductInfo* product : NotEnoughCostPopupUIPanel::productsFor(*CostHandler::decodeCost(cost)))
            ids.push_back(product->productId);
        return ids;
    }
    static bool matches(std::string_view reward, std::string_view cost) {
        // The decoded reward and cost are temporaries that live until the end of this statement,
        // so the raw pointer from get() stays valid during the call.
        return NotEnoughCostPopupUIPanel::rewardMatchCost(RewardDispatcher::decodeReward(reward).get(),
                                                          *CostHandler::decodeCost(cost));
    }
};

TEST_F(UpsellTest, ARewardMatchesTheCostThatItCanPay) {
    struct Case {
        std::string_view reward, cost;
        bool matches;
    };
    // The kind decides and the amount does not: 5 Soft0 match a cost of 10 Soft0, while 5 Soft1 do
    // not. InstantCash matches both Soft0 and ResearchGreen, but not a token. The third binding is
    // called expected so that the name matches still reaches the helper.
    for (const auto& [reward, cost, expected] : std::vector<Case>{
             {"InstantCash(4h,1)", "Currency(Soft0,10)", true},
             {"InstantCash(4h,1)", "Currency(ResearchGreen,10)", true},
             {"InstantCash(4h,1)", "Token(HardCurrency,10)", false},
             {"Currency(Soft0,5)", "Currency(Soft0,10)", true},
             {"Currency(Soft1,5)", "Currency(Soft0,10)", false},
             {"Token(HardCurrency,5)", "Token(HardCurrency,10)", true},
             {"Token(MythicalHard,5)", "Token(HardCurrency,10)", false},
             {"Soul(General,1,30)", "AgentSoul(10)", true},
             {"Soul(General,1,30)", "Currency(Soft0,10)", false},
             {"Chest(Rare,1)", "Token(HardCurrency,10)", false},
         })
        EXPECT_EQ(matches(reward, cost), expected) << reward << " for " << cost;
    // A missing reward is no match, and must not be dereferenced.
    EXPECT_FALSE(NotEnoughCostPopupUIPanel::rewardMatchCost(nullptr, *CostHandler::decodeCost("Currency(Soft0,1)")));
}

// ElementsAre compares the whole list, so a new shipped product that pays one of these costs has
// to be added here at its place in the order.
TEST_F(UpsellTest, BundlesComeFirstThenTheCheapestAndEqualPricesKeepTheTableOrder) {
    // Gems are all single products for money; the gilded bundle is the only one with gems besides.
    EXPECT_THAT(offeredFor("Token(HardCurrency,10)"), ElementsAre("Bundle_Apprentice", "Gems_250", "Gems_540",
                                                                  "Gems_1080", "Gems_2700", "Gems_5400", "Gems_20000"));
    // Research oil: the bundles, then the packs for gems (price 0 here, in table order), then bottled time.
    EXPECT_THAT(offeredFor("Currency(ResearchGreen,10)"),
                ElementsAre("Bundle_Oil_Small", "Bundle_Oil_Large", "InstantCash_4h", "InstantCash_1d",
                            "InstantCash_7d", "ResearchGreen_1", "ResearchGreen_10"));
}

TEST_F(UpsellTest, AOneTimeProductLeavesTheListOnceBoughtUnlessItIsTheRunningOffer) {
    // Asserted, because the removal below proves nothing unless both bundles were listed first.
    ASSERT_THAT(offeredFor("Token(GoldenTicket,1)"), ElementsAre("Bundle_Gilded", "Bundle_Moonlight"));
    // Delivers the table's own row directly, without a confirmation. The shorter list below relies
    // on this being recorded as a purchase.
    ShopController::instance().deliver(ProductInfoManager::instance().at("Bundle_Gilded"), false);
    EXPECT_THAT(offeredFor("Token(GoldenTicket,1)"), ElementsAre("Bundle_Moonlight"));
    // The hidden offers are never listed while they are not running.
    EXPECT_THAT(offeredFor("Token(HardCurrency,1)"), testing::Not(testing::Contains("Package_Popup_starter")));
}

TEST_F(UpsellTest, TheRewardsThatMatchComeFirstAndTheOthersKeepTheirOrder) {
    const ProductInfo& moonlight = ProductInfoManager::instance().at("Bundle_Moonlight");
    std::vector<RewardType> order;
    for (const RewardPtr& reward :
         NotEnoughCostPopupUIPanel::rewardsFor(moonlight, *CostHandler::decodeCost("Token(GoldenTicket,1)")))
        order.push_back(reward->type());
    // For a golden ticket cost, that token moves to the front; the other token and the chest
    // follow.
    EXPECT_THAT(order, ElementsAre(RewardType::Token, RewardType::Token, RewardType::Chest));
    // Two of the three rewards are tokens, so their type alone cannot show which came first. The
    // token types are compared as well.
    const auto first =
        NotEnoughCostPopupUIPanel::rewardsFor(moonlight, *CostHandler::decodeCost("Token(GoldenTicket,1)"));
    EXPECT_EQ(first[0]->as<TokenReward>()->tokenType, TokenType::GoldenTicket);
    EXPECT_EQ(first[1]->as<TokenReward>()->tokenType, TokenType::MythicalHard);
}

// A row's price reads as every other button's: a cost of nothing is "Free", never a bare "0".
TEST_F(UpsellTest, ARowTellsItsPriceAndAPriceOfNothingIsFree) {
    // The explicit pair in the first entry fixes the element type; the second entry, a bare brace
    // list, is converted to it.
    for (const auto& [price, shown] : {std::pair{"Token(HardCurrency,0)", "Free"},
                                       {"Token(HardCurrency,20)", "<sprite name=token_HardCurrency>20"}}) {
        // Made by hand so that the price can be chosen freely. It is declared before the row and
        // therefore outlives it.
        ProductInfo product;
        product.productId = "Offer";
        product.cost = price;
        product.rewards = {"Token(MythicalHard,5)"};
        const ProductBoardItem row(product, *CostHandler::decodeCost("Token(MythicalHard,10)"));
        EXPECT_EQ(row.getProperty("cost").toString(), shown) << price;
    }
}

TEST_F(UpsellTest, APriceInRealMoneyCannotBeMadeUp) {
    // The refusal is thrown by the call itself, not delivered through a future.
    EXPECT_THROW(NotEnoughCostPopupUIPanel::instance().inquire(CostHandler::decodeCost("Purchasing(Gems_250,1.99)")),
                 ArgumentOutOfRangeException);
}

class ConfirmPurchaseTest : public GameFixture {
protected:
    /// For gems, since a price in money would need the store.
    static ProductInfo product(std::vector<std::string> rewards, std::vector<std::string> bonus = {}) {
        ProductInfo info;
        info.productId = "Offer";
        info.cost = "Token(HardCurrency,10)";
        info.rewards = std::move(rewards);
        info.firstPurchaseRewards = std::move(bonus);
        return info;
    }

    // The base fixture and the members are ready before this body runs, so the popup is first
    // fetched after the tables are loaded, and the reference is already bound although it is
    // declared below.
    ConfirmPurchaseTest() { popup.initialize("UI/Shop/confirmation_purchase_panel"); }

    ConfirmPurchasePopupUIPanel& popup = ConfirmPurchasePopupUIPanel::instance();
    // The bonus has the product's own token twice, 200 and 50, and a chest, so that adding up can
    // be told from showing the first entry.
    const ProductInfo gems =
        product({"Token(MythicalHard,250)"}, {"Token(MythicalHard,200)", "Token(MythicalHard,50)", "Chest(Rare,1)"});
};

TEST_F(ConfirmPurchaseTest, ASecondRequestFailsUntilTheFirstIsAnswered) {
    const Future<bool> first = popup.inquire(gems);
    const Future<bool> second = popup.inquire(gems);
    // The duplicate is refused through its own future, at once, and the pending request is left as
    // it was.
    EXPECT_EQ(keyOf(second.exception()), "Exception_Purchasing_DuplicatedPurchaseRequest");
    EXPECT_FALSE(first.isCompleted());

    popup.hidePanel();  // as the back key does
    EXPECT_FALSE(first.value());
    // A refused request would already be completed, so an incomplete future means that the popup
    // accepted it.
    EXPECT_FALSE(popup.inquire(gems).isCompleted());
}

TEST_F(ConfirmPurchaseTest, AnAnswerCanBeFollowedByANewRequestAtOnce) {
    Future<bool> next;
    // The new request is made inside the handler of the old one, so the popup must have let go of
    // the first request before it hands out the answer.
    popup.inquire(gems).onSuccess([&](bool) { next = popup.inquire(gems); });
    popup.hidePanel();
    frame();
    // A default future is empty; this shows that the handler ran before the result is asked about.
    ASSERT_TRUE(next);
    EXPECT_FALSE(next.isCompleted());
}

TEST_F(ConfirmPurchaseTest, ASingleProductOfAKindWithoutAPictureIsRefusedAndLeavesNothingOpen) {
    const ProductInfo souls = product({"Soul(General,1,30)"});
    EXPECT_THROW(popup.inquire(souls), ArgumentException);
    // If the refused request had left the popup busy, this one would complete at once as a
    // duplicate.
    EXPECT_FALSE(popup.inquire(gems).isCompleted());
}

TEST_F(ConfirmPurchaseTest, TheFirstPurchaseBonusIsShownUntilTheProductIsBought) {
    popup.inquire(gems);
    // 200 + 50 of the product's token give +250; the chest is not part of the number.
    EXPECT_EQ(popup.getProperty<std::string>("extra", ""), "+250");
    // Answers the request; without this the next inquire would be refused as a duplicate.
    popup.hidePanel();

    ShopController::instance().deliver(gems, false);
    popup.inquire(gems);
    // The fallback differs from the expected text, so a property that was never set cannot pass as
    // an empty one.
    EXPECT_EQ(popup.getProperty<std::string>("extra", "?"), "");
    popup.hidePanel();

    // The same soul that is refused as a single product is accepted here, beside a second reward.
    // The name shown belongs to the id set below.
    ProductInfo bundle = product({"Soul(General,1,30)", "Token(GachaTicket,3)"});
    bundle.productId = "Bundle_Apprentice";
    popup.inquire(bundle);
    EXPECT_EQ(popup.getProperty<std::string>("name", ""), "Apprentice's Satchel");
}

}  // namespace
}  // namespace Kestin::Orvale
