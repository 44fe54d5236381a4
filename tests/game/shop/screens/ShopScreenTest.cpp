#include "game/shop/products/screens/ShopUIPanel.h"
#include "tests/game/support/GameFixture.h"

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

}  // namespace
}  // namespace Kestin::Orvale
