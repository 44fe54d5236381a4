/*
 * Checks what the research panel shows as nodes are bought through the controller. A node has two
 * readings: the info of the selected node says whether it is locked, open to buy or at its top
 * level, and the look in the tree says how far it has come. Tests grant the currency before they
 * buy, since a purchase without it would fail in buy().
 */
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/screens/ResearchUIPanel.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

using enum ResearchNodeState;

class ResearchScreenTest : public GameFixture {
protected:
    static ResearchUIPanel& screen() { return ResearchUIPanel::instance(); }
    static void buy(const std::string& nodeID) {
        ASSERT_FALSE(ResearchController::instance().UpgradeResearch(nodeID).hasException());
    }
};

// The tree's first step, "wicks", opens the three branches; "tallow" is the first of the green one.
TEST_F(ResearchScreenTest, ANodeStaysLockedUntilTheStepBeforeHasALevel) {
    EXPECT_FALSE(screen().overlayShown("wicks"));
    EXPECT_TRUE(screen().overlayShown("tallow"));
    screen().SelectNode("tallow");
    EXPECT_TRUE(screen().infoShown());
    EXPECT_EQ(screen().infoState(), Locked);

    grant("Currency(ResearchGreen,100)");
    buy("wicks");
    EXPECT_FALSE(screen().overlayShown("tallow"));
    // One purchase opens one step: "spores" stays covered while "tallow" opens.
    EXPECT_TRUE(screen().overlayShown("spores"));
    screen().SelectNode("tallow");
    EXPECT_EQ(screen().infoState(), Unlocked);
    EXPECT_TRUE(screen().canUpgrade());
    // "tallow" is open but still at level 0, so its value reads as nothing yet.
    EXPECT_THAT(screen().description(), testing::HasSubstr("0.00%"));
}

TEST_F(ResearchScreenTest, WithoutTheOilTheNextLevelCannotBeBought) {
    screen().SelectNode("wicks");
    // Unlocked speaks of the tree alone; the missing currency shows in canUpgrade().
    EXPECT_EQ(screen().infoState(), Unlocked);
    EXPECT_FALSE(screen().canUpgrade());
}

TEST_F(ResearchScreenTest, ATopLevelNodeShowsItsFullValue) {
    grant("Currency(ResearchGreen,1000)");
    for (int level = 0; level < 5; ++level)
        buy("wicks");
    screen().SelectNode("wicks");
    EXPECT_EQ(screen().infoState(), Max);
    // Five levels of 5% each make 25%.
    EXPECT_THAT(screen().description(), testing::HasSubstr("25.00%"));
}

// "stubs" makes a prestige cheaper, 8% a level; "wicks" raises income, 5% a level.
TEST_F(ResearchScreenTest, ANodeShowsWhatALevelAddsAndHowFarItIsResearched) {
    EXPECT_EQ(screen().nodeStep("wicks"), "+5%");
    EXPECT_EQ(screen().nodeStep("stubs"), "-8%");
    EXPECT_EQ(screen().nodeLook("stubs"), ResearchNodeLook::Open);

    grant("Currency(ResearchGreen,1000)");
    // Having the currency does not change the look; the first level bought does.
    EXPECT_EQ(screen().nodeLook("wicks"), ResearchNodeLook::Open);
    buy("wicks");
    EXPECT_EQ(screen().nodeLook("wicks"), ResearchNodeLook::InProgress);
    // Starts at 1 because one level is already bought, so four more reach the top level of five.
    for (int level = 1; level < 5; ++level)
        buy("wicks");
    EXPECT_EQ(screen().nodeLook("wicks"), ResearchNodeLook::Done);
    EXPECT_EQ(screen().nodeStep("wicks"), "+5%");
}

}  // namespace
}  // namespace Kestin::Orvale
