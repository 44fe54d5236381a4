/*
 * Checks purchases that go through the store and end in a delivery by the shop controller. The
 * constructor installs the local store and waits until it is initialized, so a test can buy
 * straight away. The store answers over several frames, so buy() runs frames until its future
 * completes, and a test reads the outcome from that future and the shop's counts.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/ProductInfo.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/store/IAPController.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Products.h"

#include <gmock/gmock.h>

// What the store reports as bought, against the store on this machine, whose checkout always buys.
namespace Kestin::Orvale {
namespace {

class StoreTest : public GameFixture {
protected:
    StoreTest() {
        ConfirmReceiveInventoryPopupUIPanel::instance().initialize(
            "UI/Popup/confirmation_receive_inventory_popup_panel");
        installStore(4.99, true);
        ready(IAPController::instance().init());
    }

    /// Runs frames until the future has completed.
    static Future<bool> ready(const Future<bool>& future) {
        // Gives up after 100 frames, so a purchase that never completes is handed back unfinished
        // instead of hanging the test.
        for (int frames = 0; !future.isCompleted() && frames < 100; ++frames)
            frame();
        return future;
    }

    static Future<bool> buy(const std::string& productId) {
        return ready(IAPController::instance().initiatePurchase(IapCatalogManager::instance().at(productId)));
    }

    static int bought(const std::string& productId) {
        return ShopController::instance().getProductPurchasedCount(productId);
    }
};

TEST_F(StoreTest, ALastingProductIsDeliveredOnceAndARepeatableOneEveryTime) {
    EXPECT_TRUE(buy("No_Ads").value());
    EXPECT_TRUE(buy("No_Ads").value()) << "the store has it, so the purchase is done";
    EXPECT_EQ(bought("No_Ads"), 1);

    EXPECT_TRUE(buy("Gems_250").value());
    EXPECT_TRUE(buy("Gems_250").value());
    EXPECT_EQ(bought("Gems_250"), 2);
    // The first purchase gives 250 and a bonus of 250, the second 250 more: 750 in all.
    EXPECT_EQ(InventoryController::instance().getStackableAmount(TokenItem::genKey(TokenType::HardCurrency)), 3 * 250)
        << "the first brings its bonus";
}

// The player has paid, so the failure must reach the screen that asked.
TEST_F(StoreTest, APaidPurchaseThatCannotBeDeliveredFailsOnceItsStepsHaveRun) {
    // With the subscription already running, the one bought below cannot be granted.
    grant("Subscription(DoubleInvasionToken,30)");
    const Future<bool> paid = buy("Subscription_DoubleInvasionToken");
    ASSERT_TRUE(paid.isFailure());
    EXPECT_EQ(keyOf(paid.exception()), "Exception_Purchasing_InvalidRewards");
    // The purchase is counted although its rewards failed, since it has been paid for.
    EXPECT_EQ(bought("Subscription_DoubleInvasionToken"), 1);
    EXPECT_THAT(log.errors(), testing::Contains(testing::StartsWith("LocalizedException")));
}

}  // namespace
}  // namespace Kestin::Orvale
