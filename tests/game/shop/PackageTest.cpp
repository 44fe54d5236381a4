/*
 * Checks the chain of timed offers: which one is presented, when it ends and which one follows.
 * The constructor adds a small graph of offers to the tables, and a test puts the player at one of
 * them with loadOffer(), starts its countdown and moves the clock. An offer ends by a purchase or
 * by running out, and this picks the branch to follow; its cool-down must pass before the next one
 * is due. The tests ask through due(), which moves the chain on as well as reading it.
 */
#include "game/config/tables/PackageInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/products/ShopController.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/Products.h"

namespace Kestin::Orvale {
namespace {

class PackageTest : public GameFixture {
protected:
    PackageTest() {
        // "fork" has a branch for each outcome. Its rejected branch leads to the inactive
        // "withdrawn", which is passed over along its own purchasedNext to "ifRejected".
        addOffer("fork", "ifBought", "withdrawn");
        addOffer("withdrawn", "ifRejected", "", false);
        // Two inactive offers that name each other: following them never reaches one that can be
        // shown.
        addOffer("loopA", "loopB", "", false);
        addOffer("loopB", "loopA", "", false);
        addOffer("ifBought", "", "loopA");
        addOffer("ifRejected", "", "");
    }

    /// Open for an hour, with two hours of cool-down. It is sold, and pictured, as the starter pack is, under a product
    /// of its own key as every offer of the tables has: the offer's popup, once a test before this one has made it,
    /// makes ready each offer that becomes current.
    static void addOffer(const std::string& key, std::string purchasedNext, std::string rejectedNext,
                         bool active = true) {
        const PackageInfo& starter = PackageInfoManager::instance().at(PackageController::STARTER_PACK);
        ProductInfo product = pricedAt(*starter.productInfo(), starter.productInfo()->cost);
        product.productId = key;
        ProductInfoManager::instance().add(product);

        PackageInfo row;
        row.key = key;
        row.productId = key;
        row.templateName = starter.templateName;
        row.purchasedNext = std::move(purchasedNext);
        row.rejectedNext = std::move(rejectedNext);
        row.effectTime = "1h";
        row.coolDown = "2h";
        row.active = active;
        PackageInfoManager::instance().add(row);
    }

    static void loadOffer(std::string key) {
        const auto record = std::make_shared<PackageRecord>();
        // Nothing but the id is set, so the countdown has not begun until a test starts it.
        record->currentId = std::move(key);
        ProfileData saved = profile();
        saved.PackageRecord = record;
        load(saved);
    }

    static void buy(const std::string& key) {
        // The product carries just its id, with no price or rewards, since the chain needs to know
        // only what was bought.
        ProductInfo product;
        product.productId = PackageInfoManager::instance().at(key).productId;
        ShopController::instance().deliver(product, false);
    }

    PackagePtr record() const { return packages.package().getValue(); }
    /// The offer to present now, or "".
    std::string due() { return packages.advanceChain() ? record()->currentId : ""; }

    PackageController& packages = PackageController::instance();
};

TEST_F(PackageTest, ANewPlayerWaitsForTheStarterPackAlsoAcrossARestart) {
    EXPECT_EQ(due(), "");
    pass(TimeSpan(0, 0, 900));
    restart();
    EXPECT_EQ(due(), "");
    // The wait is longer than 900 s: the offer is not due at 900 and is due at 901, with the
    // restart in between not starting the count again.
    pass(TimeSpan(0, 0, 1));
    EXPECT_EQ(due(), "Package_Popup_starter");

    pass(TimeSpan::fromDays(30));
    EXPECT_EQ(due(), "Package_Popup_starter") << "an offer that was never seen does not run out";
}

TEST_F(PackageTest, ARejectedOfferIsFollowedAfterItsCoolDown) {
    loadOffer("fork");
    packages.startCountdown();
    int announced = 0;
    const Registration menu = packages.package().explicitHandle([&](const PackagePtr&) { ++announced; });

    pass(TimeSpan(0, 59, 0));
    // A second start must not prolong the hour. If it did, the offer would run until 1:59:00 and
    // its end would not be announced at 1:00:01.
    packages.startCountdown();
    EXPECT_EQ(due(), "");
    pass(TimeSpan(0, 1, 1));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(due(), "");
    // The hour and the two hours of cool-down end at 3:00:00, and the clock now stands at 3:00:01.
    pass(TimeSpan(2, 0, 0));
    EXPECT_EQ(due(), "ifRejected");
}

TEST_F(PackageTest, APurchaseEndsACountdownThatWasResumed) {
    loadOffer("fork");
    packages.startCountdown();
    restart();
    pass(TimeSpan(0, 10, 0));
    buy("fork");
    // The purchase ends the offer after ten minutes, so the cool-down counts from here and not
    // from the full hour.
    EXPECT_EQ(record()->endTime, now());
    pass(TimeSpan(2, 0, 1));
    EXPECT_EQ(due(), "ifBought");
}

TEST_F(PackageTest, AChainThatEndsOrLoopsOffersNothing) {
    // "ifRejected" names no next offer, while "ifBought", left to run out, leads into the loop,
    // where the search has to stop by itself.
    for (const char* last : {"ifRejected", "ifBought"}) {
        loadOffer(last);
        packages.startCountdown();
        pass(TimeSpan(3, 0, 1));
        EXPECT_EQ(due(), "") << last;
        // One hour open and two of cool-down put the end at 3:00:00, one second before now.
        EXPECT_EQ(record()->endTime, now().addSeconds(-1));
    }
}

TEST_F(PackageTest, ASavedOfferThatCannotBeMadeAnyMoreIsReplaced) {
    loadOffer("withdrawn");
    EXPECT_EQ(due(), "ifRejected");

    // Bought first, so that "ifRejected" is no longer the answer when the unknown id needs a
    // replacement.
    buy("ifRejected");
    loadOffer("noLongerInTheTable");
    EXPECT_EQ(due(), "ifBought");
}

}  // namespace
}  // namespace Kestin::Orvale
