#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/screens/ShopOwnedProductElements.h"
#include "game/shop/products/screens/ShopProductElement.h"
#include "game/shop/products/screens/ShopUIPanel.h"
#include "game/shop/store/IAPController.h"
#include "platform/local/store/LocalStore.h"
#include "platform/services/Service.h"
#include "tests/game/support/GameFixture.h"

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
    Platform::Service<Platform::IStore>::install(std::make_shared<Platform::LocalStore>(
        [](const Platform::StoreProduct&, const std::function<void(bool)>& answer) { answer(false); },
        [](const std::string&) { return 0.0; }));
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
    Platform::Service<Platform::IStore>::install(std::make_shared<Platform::LocalStore>(
        [](const Platform::StoreProduct&, const std::function<void(bool)>& answer) { answer(false); },
        [](const std::string&) { return 0.0; }));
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
    Platform::Service<Platform::IStore>::install(std::make_shared<Platform::LocalStore>(
        [](const Platform::StoreProduct&, const std::function<void(bool)>& answer) { answer(false); },
        [](const std::string&) { return 7.99; }));
    const ShopDailyRewardProductElement premium(DailyRewardInfoManager::instance().at(DailyRewardType::Premium));
    EXPECT_FALSE(premium.enabled());
    (void)IAPController::instance().init();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    ASSERT_TRUE(IAPController::instance().isInitialized());
    EXPECT_TRUE(premium.enabled());
}

}  // namespace
}  // namespace Kestin::Orvale
