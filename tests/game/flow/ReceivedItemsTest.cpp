#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/core/OnElementCallback.h"
#include "zustage/ui/core/UIRouter.h"
#include "zustage/ui/elements/ButtonElement.h"

#include <gmock/gmock.h>

#include <vector>

namespace Kestin::Orvale {
namespace {

/// The popup's run of cards, apart from its template.
class ReceivedItems : public GameFixture {
protected:
    ReceivedItems() { popup().initialize("UI/Popup/confirmation_receive_inventory_popup_panel"); }

    static ConfirmReceiveInventoryPopupUIPanel& popup() { return ConfirmReceiveInventoryPopupUIPanel::instance(); }
    static void enqueue(std::string_view reward) { popup().Enqueue(RewardDispatcher::decodeReward(reward)); }
};

TEST_F(ReceivedItems, AHideFromOutsideEndsTheRunAndKeepsTheRestQueued) {
    enqueue("Token(GachaTicket,1)");
    enqueue("Token(HardCurrency,5)");
    const Future<bool> first = popup().showQueue();
    EXPECT_FALSE(first.isCompleted()) << "the first card is up";

    popup().hidePanel();  // as the power-saving screen clears every popup
    ASSERT_TRUE(first.isCompleted());
    EXPECT_FALSE(first.value());

    const Future<bool> second = popup().showQueue();
    EXPECT_FALSE(second.isCompleted()) << "the second card waited for the next run";
}

// The close of the window beneath, which would stand over the card's own, is out of sight for the whole run: from one
// card to the next, as the popup hides and shows again, and back once the last has gone.
TEST_F(ReceivedItems, TheCloseBeneathStaysHiddenFromCardToCardUntilTheRunEnds) {
    ButtonElement close;
    enqueue("Token(GachaTicket,1)");
    enqueue("Token(HardCurrency,5)");
    const Future<bool> run = popup().showQueue();
    popup().hideWhileShown(close);
    EXPECT_FALSE(close.enabled());

    const auto confirm = [] {
        popup()
            .map()
            ->getOrDefault({UIRouter::getRouteCode(0, "confirmButton"), UIRouter::tokenize("leftClickCallback")})
            .as<OnElementCallback>()(Value());
    };
    confirm();
    ASSERT_FALSE(run.isCompleted()) << "the second card is up";
    EXPECT_FALSE(close.enabled());

    confirm();
    ASSERT_TRUE(run.isCompleted());
    EXPECT_TRUE(run.value());
    EXPECT_TRUE(close.enabled());
}

// A card that is up when the language changes reads in the new one: its heading, the thing's name and its days.
TEST_F(ReceivedItems, TheCardThatIsUpFollowsAChangeOfLanguage) {
    enqueue("DailyReward(Premium,30)");
    const Future<bool> run = popup().showQueue();
    ASSERT_FALSE(run.isCompleted());
    const auto shown = [] {
        return std::vector{
            popup().getProperty("title").toString(), popup().getProperty("itemName").toString(),
            popup().map()->getOrDefault({UIRouter::getRouteCode(0, "count"), UIRouter::tokenize("text")}).toString()};
    };
    EXPECT_THAT(shown(), testing::ElementsAre("For you!", "Gilded Almanac", "30d"));
    openBundles();  // where the list of languages is
    ZuStage::LanguageManager::instance().setLanguage("German");
    EXPECT_THAT(shown(), testing::ElementsAre("Für dich!", "Goldener Almanach", "30T"));
}

TEST_F(ReceivedItems, AccessoriesAndGachaDrawsHaveNoCardAndArePassedOver) {
    enqueue("Accessory(Bank_0,1)");
    enqueue("Gacha(Agent_Standard,1)");
    const Future<bool> run = popup().showQueue();
    ASSERT_TRUE(run.isCompleted());
    EXPECT_FALSE(run.value()) << "nothing was left to show";
}

// A gift for the progress that a reset replaces, such as the first link's when the cloud's progress is taken, must not
// show over the reloaded game, even when its card was still on its way up as the reset began.
TEST_F(ReceivedItems, AResetEndsTheRunAndDropsWhatWaits) {
    enqueue("Token(HardCurrency,5)");
    enqueue("Token(GachaTicket,1)");
    const Future<bool> run = popup().showQueue();
    ASSERT_FALSE(run.isCompleted());

    goTo(GameState::ResetUser);
    ASSERT_TRUE(run.isCompleted());
    EXPECT_FALSE(run.value());
    EXPECT_FALSE(popup().enabled());

    goTo(GameState::Battle);
    const Future<bool> after = popup().showQueue();
    ASSERT_TRUE(after.isCompleted());
    EXPECT_FALSE(after.value()) << "nothing of the replaced progress is left";
}

}  // namespace
}  // namespace Kestin::Orvale
