/*
 * Checks which ids are in NotifyController's notifier set after menus, tickets, new agents, a new
 * day, a reset or a load have changed it. Each test changes the game through the fixture or a
 * controller and then asks dot, which reads the current set.
 */
#include "game/characters/inventory/InventoryController.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/daily/DailyRewardController.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Seq.h"

namespace Kestin::Orvale {
namespace {

class NotifierTest : public GameFixture {
protected:
    bool dot(const std::string& id) const { return notifiers.notifierSet()->contains(id); }

    // Bound once per test and still used after restart, resetUser and load, so the instance must
    // live through them.
    NotifyController& notifiers = NotifyController::instance();
};

TEST_F(NotifierTest, AMenuShowsADotWhileAnythingBehindItDoes) {
    EXPECT_TRUE(dot("invasion") && dot("menu_world"));
    EXPECT_FALSE(dot("evolution")) << "it has nothing to do before awakening opens";
    notifiers.deactivateNotifier("invasion");
    restart();
    EXPECT_FALSE(dot("invasion") || dot("menu_world")) << "the first dots are raised only once";

    // Both menus must be dark before their turn, or the dot seen would prove nothing. Raising
    // world3 lights menu_world, and clearing it darkens the menu again.
    for (const auto& [id, menu] : {std::pair{"world3", "menu_world"}, {"shop_soul", "menu_shop"}}) {
        notifiers.setNotifier(id, true);
        EXPECT_TRUE(dot(menu));
        notifiers.setNotifier(id, false);
        EXPECT_FALSE(dot(menu));
    }
}

TEST_F(NotifierTest, DotsFollowTicketsNewAgentsAndTheDay) {
    grant("Token(GachaTicket,2)");
    EXPECT_TRUE(dot("gacha"));
    // Using one ticket is enough to put the dot out, although two were granted.
    InventoryController::instance().consumeStackable(TokenItem(TokenType::GachaTicket, 1));
    EXPECT_FALSE(dot("gacha"));

    // Cleared first, so that the dot seen next can only come from the new agent.
    notifiers.deactivateNotifier("gallery");
    grant("Character(Agent,maud_0)");
    EXPECT_TRUE(dot("gallery"));

    EXPECT_TRUE(dot("Standard_dailyReward") && dot("gachaDaily"));
    DailyRewardController::instance().claimDailyReward(DailyRewardType::Standard);
    notifiers.deactivateNotifier("gachaDaily");
    EXPECT_FALSE(dot("Standard_dailyReward"));
    pass(TimeSpan::fromDays(1));
    EXPECT_TRUE(dot("Standard_dailyReward") && dot("gachaDaily"));
    EXPECT_FALSE(dot("Premium_dailyReward"));
}

// The fixture's new player met the clock after its load; the one that a reset starts now meets it before, as one that
// the player starts over from the options does.
TEST_F(NotifierTest, ANewGameOnAClockThatIsThereAlreadyHasTheDotsOfTheDayToo) {
    resetUser();
    EXPECT_TRUE(dot("Standard_dailyReward") && dot("gachaDaily"));
}

TEST_F(NotifierTest, ALoadBringsBackTheSavedDotsAndNoOthers) {
    grant("Token(GachaTicket,1)");
    ProfileData other = profile();
    // Of these four only research comes back. The dot from the ticket granted before the load must
    // be gone as well.
    other.Notifier = {"research", "chest", "accessory", "evolution"};
    load(other);
    // Besides the saved dot, only the day's reward, which waits to be claimed.
    EXPECT_EQ(notifiers.notifierSet()->toList(), (std::vector<std::string>{"research", "Standard_dailyReward"}));
}

}  // namespace
}  // namespace Kestin::Orvale
