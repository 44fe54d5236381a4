/*
 * Checks the panel where the player picks agents: its list order, its limits and the state of its
 * buttons. Each test calls inquire with the fewest and most agents allowed, those already chosen
 * and those on offer, and may keep the answer it returns. Clicks change the selection, and
 * confirming or hiding the panel settles the answer. The panel is one shared instance, so a test
 * that asks twice clears or hides it in between.
 */
#include "game/characters/gallery/screens/SelectAgentPopupPanel.h"
#include "game/characters/items/CharacterItem.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "tests/game/support/InventoryFixture.h"
#include "zuengine/observable/core/Seq.h"

namespace Kestin::Orvale {
namespace {

/// Four agents of levels 1 to 4, the strongest last.
class SelectAgents : public InventoryFixture {
protected:
    // Table index and level are the same number, so the level alone tells the agents apart in
    // shown(), and ids[n] is the agent of level n + 1. The confirmation panel is set up because
    // confirming with nobody chosen shows a message there.
    SelectAgents() {
        for (int level = 1; level <= 4; ++level) {
            const ItemID id = hireAgent(level);
            setLevel(id, level);
            ids.push_back(id);
        }
        popup().initialize("UI/SelectCharacter/select_character_panel");
        ConfirmationPopupUIPanel::instance().initialize("UI/Popup/confirmation_popup_panel");
    }

    static SelectAgentPopupPanel& popup() { return SelectAgentPopupPanel::instance(); }
    std::vector<AgentPtr> agents() const {
        std::vector<AgentPtr> owned;
        for (const ItemID id : ids)
            owned.push_back(agent(id));
        return owned;
    }
    /// The list from the top: the agent's level, and "*" for a chosen one.
    static std::string shown() {
        std::string rows;
        for (const SelectAgentItem& entry : popup().shownEntries())
            rows += std::to_string(entry.AgentItem->level) + (entry.selected ? "* " : " ");
        return rows;
    }

    std::vector<ItemID> ids;
};

// The order is falling damage within two groups, first the chosen, then the rest. Level 1 is the
// weakest yet stands first because it is chosen.
TEST_F(SelectAgents, TheListOpensByDamageWithTheChosenOnTopAndRefusesAFullSelection) {
    auto answer = popup().inquire(1, 2, {agent(ids[0])}, {agent(ids[1]), agent(ids[2]), agent(ids[3])}, true, false);
    EXPECT_EQ(shown(), "1* 4 3 2 ") << "the chosen agent is listed though it was not offered";
    EXPECT_EQ(popup().getProperty("selected"), Value(1));

    // One of two places is taken, so the first click is accepted and the second changes nothing.
    // Neither click moves a row.
    popup().onClickAgent(agent(ids[3]));
    popup().onClickAgent(agent(ids[2]));
    EXPECT_EQ(shown(), "1* 4* 3 2 ") << "a third agent does not fit";
    // Sorting keeps the chosen group on top and orders both groups: 4 1 and 3 2 falling, then 1 4
    // and 2 3 on the second tap.
    popup().onClickSort(Sorting::LV);
    EXPECT_EQ(popup().sortState(Sorting::LV), SortState::Down);
    EXPECT_EQ(popup().sortState(Sorting::DPS), SortState::Off);
    EXPECT_EQ(shown(), "4* 1* 3 2 ");
    popup().onClickSort(Sorting::LV);
    EXPECT_EQ(shown(), "1* 4* 2 3 ");

    popup().onClickConfirmBtn();
    ASSERT_TRUE(answer.isCompleted());
    const auto chosen = answer.value();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->itemID, ids[0]);
    EXPECT_EQ(chosen[1]->itemID, ids[3]);
}

TEST_F(SelectAgents, AutoSelectFillsWhatTheLimitAndTheListLeaveAndTheClampKeepsOneBack) {
    popup().inquire(0, 5, {agent(ids[0]), agent(ids[1])}, agents(), false, false);
    popup().onClickAutoSelectBtn();
    EXPECT_EQ(popup().selectedCount(), 4) << "room for three, but only two more listed";

    popup().onClickUnselectAllBtn();
    // With the last argument true one of the four must stay behind, so auto-select stops at 4 - 1
    // = 3 although the limit is 5.
    popup().inquire(0, 5, {}, agents(), false, true);
    popup().onClickAutoSelectBtn();
    EXPECT_EQ(popup().selectedCount(), 3);
    EXPECT_TRUE(popup().confirmReady());
    // A click by hand may still take the fourth; the rule then shows in the confirm button
    // instead.
    popup().onClickAgent(popup().shownEntries().back().AgentItem);
    EXPECT_EQ(popup().selectedCount(), 4);
    EXPECT_FALSE(popup().confirmReady()) << "nobody would be left at home";
}

TEST_F(SelectAgents, EachButtonLooksReadyOnlyWhileItWouldDoSomething) {
    popup().inquire(1, 3, {}, {}, true, false);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(popup().autoSelectInteractable());
    EXPECT_FALSE(popup().unselectAllInteractable());
    EXPECT_FALSE(popup().confirmReady());

    // Nothing chosen yet: there is nothing to clear, and nobody to send.
    popup().hidePanel();
    popup().inquire(1, 3, {}, agents(), true, false);
    EXPECT_TRUE(popup().autoSelectInteractable());
    EXPECT_FALSE(popup().unselectAllInteractable());
    EXPECT_FALSE(popup().confirmReady());
    popup().onClickAutoSelectBtn();
    EXPECT_FALSE(popup().autoSelectInteractable()) << "the three places are filled";
    EXPECT_TRUE(popup().unselectAllInteractable());
    EXPECT_TRUE(popup().confirmReady());

    // Where none need be sent, as in the invasion, nobody sent where nobody stands would still change nothing; where
    // some stand, sending nobody calls them back.
    popup().hidePanel();
    popup().inquire(0, 3, {}, agents(), true, false);
    EXPECT_FALSE(popup().confirmReady());
    popup().hidePanel();
    auto recall = popup().inquire(0, 3, {agent(ids[0])}, agents(), true, false);
    EXPECT_TRUE(popup().confirmReady());
    // An empty selection is a valid answer here, because it differs from the one agent chosen at
    // the start.
    popup().onClickUnselectAllBtn();
    EXPECT_TRUE(popup().confirmReady());
    popup().onClickConfirmBtn();
    ASSERT_TRUE(recall.isCompleted());
    EXPECT_TRUE(recall.value().empty());
}

TEST_F(SelectAgents, ClosingWithoutSendingFailsTheAnswerAndTooFewAreNotSent) {
    auto first = popup().inquire(0, 3, {}, agents(), true, false);
    // The click acts even while the button looks unready: it shows a message and leaves the answer
    // pending.
    popup().onClickConfirmBtn();
    EXPECT_FALSE(first.isCompleted()) << "the player is told to choose someone";
    EXPECT_EQ(ConfirmationPopupUIPanel::instance().getProperty("message"),
              Value(std::string("Choose at least one lamplighter first.")));
    popup().hidePanel();
    ASSERT_TRUE(first.isCompleted());
    EXPECT_EQ(keyOf(first.exception()), "Force CleanUp");
    EXPECT_EQ(popup().selectedCount(), 0);
}

}  // namespace
}  // namespace Kestin::Orvale
