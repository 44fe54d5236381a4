#include "game/characters/inventory/screens/BoostItemElement.h"
#include "game/characters/inventory/screens/ItemInventoryUIPanel.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/tables/ProductInfo.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/shop/products/screens/ShopProductElement.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/rewards/Reward.h"
#include "tests/game/support/InventoryFixture.h"

namespace Kestin::Orvale {
namespace {

using Satchel = InventoryFixture;
using Panel = ItemInventoryUIPanel;

BoostRecordPtr boost(BoostType type, int multiplier, int duration) {
    auto record = std::make_shared<BoostMultiplierRecord>(Guid(), multiplier, duration, type);
    record->active = true;
    return record;
}

TEST_F(Satchel, TheOverviewSaysWhatEachKindOfBoostGivesAndForHowLong) {
    const Panel::BoostOverviewItem permanent(boost(BoostType::Permanent, 2, 0));
    EXPECT_EQ(permanent.getProperty("value"), Value(std::string("Income x2, bought for good")));
    EXPECT_EQ(permanent.getProperty("timer"), Value(std::string("Forever")));
    EXPECT_FALSE(permanent.active()) << "a boost for good has no countdown";

    const Panel::BoostOverviewItem timed(boost(BoostType::Normal, 5, 1800));
    EXPECT_EQ(timed.getProperty("value"), Value(std::string("Income x5")));
    EXPECT_TRUE(timed.active());
    EXPECT_NEAR(timed.duration(), 1800, 1);
}

TEST_F(Satchel, ACardShowsTheDurationOfABoostAndThePayOfAPurse) {
    const BoostItemElement card(BoostItem(2, 3600, 1));
    EXPECT_EQ(card.getProperty("title"), Value(std::string("<sprite name=clock3>\u00A01h")));
    EXPECT_EQ(card.getProperty("spriteName"), Value(std::string("bg_boost_x2")));

    // A new player earns nothing yet, so an hour of income is nothing: the card shows only its hour, not a "+0".
    const BoostItemElement purse(InstantCashItem(3600, 1));
    EXPECT_EQ(purse.getProperty("title"), Value(std::string()));
}

// A timed reward's name says how long it lasts, so a card with the name beside it counts it instead.
TEST_F(Satchel, ATimedRewardsCardSaysHowLongUnlessItsNameStandsBeside) {
    const BoostReward brew(2, 600, 3);
    const InstantCashReward bottle(3600, 2);
    EXPECT_EQ(RewardItemInnerElement(brew).getProperty("content"), Value(std::string("<sprite name=clock3>10m")));
    EXPECT_EQ(RewardItemInnerElement(bottle).getProperty("content"), Value(std::string("<sprite name=clock3>1h")));
    EXPECT_EQ(RewardItemInnerElement(brew, CardName::Beside).getProperty("content"), Value(std::string("x3")));
    EXPECT_EQ(RewardItemInnerElement(bottle, CardName::Beside).getProperty("content"), Value(std::string("x2")));
    EXPECT_EQ(RewardItemElement::named(std::make_shared<BoostReward>(brew))->getProperty("name").toString(),
              "x2 Brew (10m)");
}

// Bottled time in the satchel, offered as a reward and on sale says what it pays alike, and nothing while that is
// nothing; the reward's card takes the room of its tag while it has none.
TEST_F(Satchel, BottledTimeInTheSatchelOfferedOrOnSaleFollowsTheIncome) {
    const BoostItemElement purse(InstantCashItem(3600, 1));
    const RewardItemInnerElement offered(InstantCashReward(3600, 1));
    const ShopInstantCashProductElement onSale(ProductInfoManager::instance().at("InstantCash_4h"));
    EXPECT_EQ(onSale.getProperty("amount"), Value(std::string()));
    EXPECT_EQ(offered.getProperty("tagged"), Value(false));
    earnInFirstWorld();

    const auto paidFor = [this](int seconds) {
        const BigIntFloat gain = inventory().calculateInstantCash(seconds, CurrencyType::Soft0);
        EXPECT_GT(gain, 0);
        return "<sprite name=currency_Soft0>+" + gain.toString();
    };
    EXPECT_EQ(purse.getProperty("title"), Value(paidFor(3600)));
    EXPECT_EQ(offered.getProperty("amount"), Value(paidFor(3600)));
    EXPECT_EQ(offered.getProperty("tagged"), Value(true));
    EXPECT_EQ(onSale.getProperty("amount"), Value(paidFor(4 * 3600)));
}

}  // namespace
}  // namespace Kestin::Orvale
