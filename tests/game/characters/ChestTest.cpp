/*
 * Checks that opening a chest grants exactly what it reports, that a missing chest changes
 * nothing, and how an accessory's tile words its progress. Grants are measured as the difference
 * of copies() before and after, because drawn copies may land on accessories that already have
 * some.
 */
#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/accessories/screens/AccessoryItemElement.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/world/rewards/Reward.h"
#include "tests/game/support/InventoryFixture.h"

#include <set>

namespace Kestin::Orvale {
namespace {

class Chests : public InventoryFixture {
protected:
    /// Of every accessory, counted from nothing: the levels reached and the copies towards the next.
    static int copies() {
        int total = 0;
        for (const AccessoryPtr& accessory : AccessoryController::instance().accessoryMap()->values()) {
            total += accessory->amount;
            // Works on a copy, so the accessory itself keeps its level. For one at level 3 with 2
            // spare copies, it adds 2, then the price of going from 2 to 3, then that of going
            // from 1 to 2. Level 1 adds only its amount.
            for (AccessoryItem lower = *accessory; lower.level > 1;) {
                --lower.level;
                total += lower.levelUpAmount();
            }
        }
        return total;
    }
};

TEST_F(Chests, OpeningMergesTheDrawsGrantsThemAndUsesUpTheChest) {
    grant("Chest(Rare,2)");
    const int before = copies();
    const int draws = ChestInfoManager::instance().at(ChestTier::Rare).getReward()->amount;

    const auto opened = inventory().openChest(ChestTier::Rare);
    ASSERT_FALSE(opened.hasException()) << opened.toString();
    std::set<std::string> ids;
    int drawn = 0;
    for (const auto& reward : opened.value()) {
        ids.insert(reward->id);
        drawn += reward->amount;
    }
    EXPECT_EQ(ids.size(), opened.value().size()) << "one entry for each accessory";
    EXPECT_EQ(drawn, draws);
    EXPECT_EQ(copies() - before, draws);
    // Two chests were granted and one was opened.
    EXPECT_EQ(held("Chest_Rare"), 1);
}

TEST_F(Chests, WithoutAChestNothingIsDrawn) {
    const int before = copies();
    EXPECT_EQ(failureOf(inventory().openChest(ChestTier::Legendary)), "Exception_NotEnoughQuantity");
    EXPECT_EQ(copies(), before);
}

TEST_F(Chests, ATileShowsItsLevelAndItsProgress) {
    AccessoryItem visor{"Bank_0", 1, 1};
    AccessoryItemElement tile(visor);
    EXPECT_EQ(tile.currentState(), 1);
    EXPECT_EQ(tile.getProperty("level"), Value(1));
    EXPECT_EQ(tile.getProperty("progress"), Value(formatText("1/{0}", visor.levelUpAmount())));

    // The last level is the length of the tier's list, so the crown has no next level to count
    // towards and shows a word in place of a fraction.
    const int top = static_cast<int>(AccessoryItem{"Bank_3"}.tierInfo().list.size());
    const AccessoryItem crown{"Bank_3", top, 0};
    EXPECT_EQ(AccessoryItemElement(crown).getProperty("progress"), Value(std::string("MAX")));
}

}  // namespace
}  // namespace Kestin::Orvale
