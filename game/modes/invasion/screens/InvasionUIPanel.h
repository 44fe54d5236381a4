#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/TutorialPageElement.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <boost/describe/enum.hpp>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(InvasionUIState, overview, region, expanded, shop, tutorial, leaderboard)
BOOST_DEFINE_ENUM_CLASS(RegionUIState, Inactive, Active, Cleared, Preparation)

class InvasionRegionUI;
class InvasionShopUI;
class UISkeletonModelElement;

/// One region on the map or in the list: its state, the boss of a heavy horde, and the first defender at work.
class RegionItemUI final : public StateButtonElement<RegionUIState> {
public:
    explicit RegionItemUI(const RegionRecord& region);

    void PlayTokenAnimation();

private:
    UIElement& bossIndicator = attach("bossIndicator");
    UIElement& preparationIndicator = attach("preparationIndicator");
    UISkeletonModelElement& agent;
};

/// The board of the week's best waves, with the player's own place above it.
class InvasionLeaderboardUI final : public TweenElement {
public:
    explicit InvasionLeaderboardUI(Action onCancel);

    void show();
    /// Where the list stands, 1 at its top.
    float scrollPosition() const;
    /// The player's own row under the list: shown only while the list does not hold the player.
    bool ownRowShown() const;
    /// The position in the list of the row marked as the player's, or -1.
    int ownListPosition() const;
    /// Rows of the list, the open places beneath its entries included.
    int rowCount() const { return static_cast<int>(rows.size()); }

private:
    class LeaderboardItemUI;

    void showList();
    void showRank();
    void markOwnRow();

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    // The rows scroll, with the own row beneath them; an empty board is told in the middle of the card.
    ScrollRectElement& scrollView = attach<ScrollRectElement>("scrollView");
    LeaderboardItemUI& rankItem;
    UISequence<LeaderboardItemUI>& playerList;
    std::vector<std::shared_ptr<LeaderboardItemUI>> rows;  // the board's entries, then its open places
    int listed = 0;                                        // entries of the board
    int placesInSight = 0;                                 // the board's rows, open places included
    int ownPosition = -1;
    UIElement& empty;
    Registration listReg;
    Registration rankReg;
    ZuEngine::TaskCancelAction scrollTask;
};

/// The screen of the weekly invasion: the map of the regions with the event's countdown, the player's tokens, wave and
/// cleared count, and the views of the list, one region, the badge shop, the leaderboard and the help pages.
class InvasionUIPanel final : public AnimatedUIPanelElement {
public:
    static InvasionUIPanel& instance();

    void goToState(InvasionUIState state);
    InvasionUIState currentView() const { return view.currentState(); }
    /// The Back of the page on show, and the back key: one page back, and from the map off the screen.
    void onClickCancel();
    /// One page back, to where the page was opened from. False on the map, which has no page behind it.
    bool goBackAPage() override;
    const InvasionLeaderboardUI& leaderboardView() const { return leaderboard; }

    /// Opens the detail of one region.
    void SetUpRegionDetails(int regionIndex);
    /// Rebuilds the regions from the controller, in table order.
    void updateRegionDisplay();

    /// Keeps the name that the backend has accepted, saves, and opens the help pages once the save has completed.
    void onDisplayNameAccepted(const std::string& name);
    /// Closes the name popup if it is up for this screen, and lets no pending answer act: the screen has been left.
    void dropDisplayNameAsk();

    const InvasionShopUI& shopView() const { return shop; }

    /// The regions whose clear effect waits for a list to be seen, oldest first.
    const std::deque<int>& queuedEffects() const { return animationQueue; }

private:
    InvasionUIPanel();

    std::string atlasPath() const override { return "Atlas/invasion"; }
    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;

    void storeRegion(int regionIndex, const RegionPtr& region);
    void refreshLists();
    void requestClearEffect(int regionIndex);
    void playClearEffect(UISequence<RegionItemUI>& list, int regionIndex);
    void setUpTimer();
    void onTimerUp();
    void askDisplayName();
    void onDisplayNameRefused(const std::exception_ptr& failure);

    StateControl<InvasionUIState>& view = attach<StateControl<InvasionUIState>>();
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& shopButton = attach<ButtonElement>("shopButton");
    ButtonElement& leaderboardButton = attach<ButtonElement>("leaderboardButton");
    ButtonElement& tutorialBtn = attach<ButtonElement>("tutorialBtn");
    StateControl<ActiveInactiveState>& timer = attach<StateControl<ActiveInactiveState>>("timer");
    CountdownTimer& invasionTimer = timer.attach<CountdownTimer>("invasionTimer");
    UIElement& overview = attach("overview");
    ButtonElement& overviewMapButton = overview.attach<ButtonElement>("overviewMapButton");
    UISequence<RegionItemUI>& overviewList;
    UIElement& expanded = attach("expanded");
    UISequence<RegionItemUI>& expandedList;
    InvasionRegionUI& region;
    InvasionShopUI& shop;
    InvasionLeaderboardUI& leaderboard;
    TutorialPageElement& tutorial =
        attach<TutorialPageElement>("tutorial", std::array{"preparationButton", "battleButton", "rewardButton"});

    InvasionUIState regionOpenedFrom = InvasionUIState::expanded;  // the map or the list, where its Back returns
    std::map<int, RegionPtr> regionSeq;
    std::deque<int> animationQueue;
    std::vector<Registration> registrations;
    int nameAsk = 0;           // counts the asks, so that an answer to one that has been dropped does nothing
    bool nameAskOpen = false;  // the name popup is up for the current ask
};

}  // namespace Kestin::Orvale
