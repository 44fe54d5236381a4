#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/screens/BundleContentPopupUIPanel.h"
#include "game/shop/products/screens/ConfirmPurchasePopupUIPanel.h"
#include "game/shop/products/screens/ShopOwnedProductElements.h"
#include "game/shop/products/screens/ShopProductElement.h"
#include "game/shop/products/screens/ShopUIPanel.h"
#include "game/shop/store/IAPController.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Products.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/core/UIRouter.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using ShopScreenTest = GameFixture;

// A reset gives back every id that leaves the bought counts; only those that the shop would list at its start may
// return among the one-time products.
TEST_F(ShopScreenTest, OnlyListedOneTimeProductsComeBackAfterAReset) {
    struct Case {
        const char* productId;
        bool listed;
    };
    for (const auto& [productId, listed] : std::vector<Case>{
             {"Bundle_Apprentice", true},       // one-time, in the bundles
             {"No_Ads", true},                  // one-time, among the add-ons
             {"Bundle_Sparks_Small", false},    // bought again and again
             {"Gems_250", false},               // bought again and again
             {"Package_Popup_starter", false},  // one-time, but hidden: an offer
             {"Gift_FirstPurchase", false},     // one-time, but hidden: the gift
             {"Withdrawn_Product", false},      // no longer in the table
         })
        EXPECT_EQ(ShopUIPanel::isOneTimeOffer(productId), listed) << productId;
}

// The shop follows the bought counts: a bought bundle leaves its list, and comes back when a reset empties the counts,
// while a repeatable product or an id that has left the table never joins the one-time lists.
TEST_F(ShopScreenTest, AResetGivesBackOnlyTheOneTimeProductsThatWereBought) {
    using testing::Contains;
    using testing::Not;
    // The shop's rows ask the store for their prices; this one answers none.
    installStore(0.0);
    const ShopUIPanel& shop = ShopUIPanel::instance();
    EXPECT_THAT(shop.oneTimeProductIds(), Contains("Bundle_Apprentice"));

    ProfileData bought = profile();
    bought.ProductBought = {{"Bundle_Apprentice", 1}, {"Bundle_Sparks_Small", 3}, {"Withdrawn_Product", 1}};
    load(bought);
    EXPECT_THAT(shop.oneTimeProductIds(), Not(Contains("Bundle_Apprentice")));

    goTo(GameState::ResetUser);
    const std::vector<std::string> afterReset = shop.oneTimeProductIds();
    EXPECT_THAT(afterReset, Contains("Bundle_Apprentice"));
    EXPECT_THAT(afterReset, Not(Contains("Bundle_Sparks_Small")));
    EXPECT_THAT(afterReset, Not(Contains("Withdrawn_Product")));

    goTo(GameState::Battle);
    EXPECT_THAT(shop.oneTimeProductIds(), Not(Contains("Bundle_Apprentice")));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// A row of a one-time product stops selling once it is owned, and sells again when a reset takes the purchase back;
// a repeatable product always sells.
TEST_F(ShopScreenTest, AnOwnedProductSellsAgainAfterAResetTakesThePurchaseBack) {
    installStore(0.0);
    const ShopBundleProductElement permanent(ProductInfoManager::instance().at("Double_Invasion_Token_Forever"));
    const ShopBundleProductElement repeatable(ProductInfoManager::instance().at("Bundle_Sparks_Small"));
    EXPECT_TRUE(permanent.purchasable());

    ProfileData bought = profile();
    bought.ProductBought = {{"Double_Invasion_Token_Forever", 1}, {"Bundle_Sparks_Small", 2}};
    load(bought);
    EXPECT_FALSE(permanent.purchasable());
    EXPECT_TRUE(repeatable.purchasable());

    goTo(GameState::ResetUser);
    EXPECT_TRUE(permanent.purchasable());
    EXPECT_TRUE(repeatable.purchasable());
}

// The bought calendar is sold through the store: its row waits hidden until the store is ready, then offers it.
TEST_F(ShopScreenTest, ACalendarForSaleShowsOnceTheStoreIsReady) {
    installStore(7.99);
    const ShopDailyRewardProductElement premium(DailyRewardInfoManager::instance().at(DailyRewardType::Premium));
    EXPECT_FALSE(premium.enabled());
    (void)IAPController::instance().init();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    ASSERT_TRUE(IAPController::instance().isInitialized());
    EXPECT_TRUE(premium.enabled());
}

// A price of nothing reads as "Free" on every button that sells, as on every other cost button, never as a bare "0".
TEST_F(ShopScreenTest, APriceOfNothingIsFreeOnEveryRowAndQuestionThatSellsIt) {
    installStore(0.0);
    const auto freeOf = [](const ProductInfo& sold) { return pricedAt(sold, "Token(HardCurrency,0)"); };
    const ProductInfo boost = freeOf(ProductInfoManager::instance().at("Boost_x2_1h"));
    const ProductInfo chest = freeOf(ProductInfoManager::instance().at("Chest_Rare"));
    const ProductInfo bundle = freeOf(ProductInfoManager::instance().at("Bundle_Sparks_Small"));
    const auto buttonCost = [](const UIElement& panel, std::string_view button = "purchaseButton") {
        const Value shown = panel.map()->getOrDefault({UIRouter::getRouteCode(0, button), UIRouter::tokenize("cost")});
        return shown.empty() ? std::string("nothing") : shown.toString();
    };
    EXPECT_EQ(buttonCost(ShopBoostProductElement(boost)), "Free") << "a brew's row";
    EXPECT_EQ(buttonCost(ShopChestProductElement(chest)), "Free") << "a chest's row";
    EXPECT_EQ(buttonCost(ShopBundleProductElement(bundle)), "Free") << "a bundle's row";

    auto& contents = BundleContentPopupUIPanel::instance();
    contents.initialize("UI/Shop/bundle_content_panel");
    (void)contents.inquire(bundle);
    EXPECT_EQ(buttonCost(contents, "buyButton"), "Free") << "the bundle's contents";
    contents.hidePanel();

    auto& confirmation = ConfirmPurchasePopupUIPanel::instance();
    confirmation.initialize("UI/Shop/confirmation_purchase_panel");
    (void)confirmation.inquire(chest);
    EXPECT_EQ(confirmation.getProperty("cost").toString(), "Free") << "the purchase question";
    confirmation.hidePanel();
}

}  // namespace
}  // namespace Kestin::Orvale
