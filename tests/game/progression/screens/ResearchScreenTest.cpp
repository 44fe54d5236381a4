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
    EXPECT_TRUE(screen().overlayShown("spores"));
    screen().SelectNode("tallow");
    EXPECT_EQ(screen().infoState(), Unlocked);
    EXPECT_TRUE(screen().canUpgrade());
    EXPECT_THAT(screen().description(), testing::HasSubstr("0.00%"));
}

TEST_F(ResearchScreenTest, WithoutTheOilTheNextLevelCannotBeBought) {
    screen().SelectNode("wicks");
    EXPECT_EQ(screen().infoState(), Unlocked);
    EXPECT_FALSE(screen().canUpgrade());
}

TEST_F(ResearchScreenTest, ATopLevelNodeShowsItsFullValue) {
    grant("Currency(ResearchGreen,1000)");
    for (int level = 0; level < 5; ++level)
        buy("wicks");
    screen().SelectNode("wicks");
    EXPECT_EQ(screen().infoState(), Max);
    EXPECT_THAT(screen().description(), testing::HasSubstr("25.00%"));
}

}  // namespace
}  // namespace Kestin::Orvale
