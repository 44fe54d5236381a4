/*
 * Runs the whole invasion screen: the map and list of regions, one region's detail, the shop, the
 * leaderboard, the help pages and the question for a display name. Every change of page goes
 * through goToState, which does the work of entering and leaving before it switches the view. The
 * controller's records reach the screen through registrations, and a changed region rebuilds the
 * rows of both region lists. Clear effects that come while neither list is in view wait in a queue
 * until one is. Answers that arrive late find the panel through instance(), and those about the
 * name carry a number that tells whether they still matter.
 */
#include "game/modes/invasion/screens/InvasionUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/characters/items/CurrencyItem.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/InputTextPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/screens/InvasionRegionUI.h"
#include "game/modes/invasion/screens/InvasionShopUI.h"
#include "game/modes/invasion/screens/InvasionState.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/backend/ZuPlayFabException.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/BinderProperty.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr int shortestName = 5;
constexpr float scrollDelay = 0.1f;  // seconds, once a list has its height
constexpr int longestName = 25;
/// The places that a board lists at least, open ones too: as many as the smallest screen holds with the own row.
constexpr int leastPlacesShown = 6;
/// The backend's answer to a name it will not show.
constexpr auto profaneName = static_cast<BackendErrorCode>(1234);

// A missing value, one that is no text, an empty text and the placeholder "NoName" all count as
// having no name.
bool hasDisplayName() {
    const Value name = StatisticController::instance().statistics()->getOrDefault(StatisticController::USERNAME.name);
    if (name.empty() || !name.is<std::string>())
        return false;
    const std::string text = name.as<std::string>();
    return !text.empty() && text != "NoName";
}

// Gives the key of the message to show. Network trouble is recognised by its text and tested
// first, the backend's refusals by their codes; whatever is left gets the same general message as
// network trouble.
std::string displayNameRefusal(const std::exception_ptr& failure) {
    const std::string message = messageOf(failure);
    if (message.find("Request timeout") != std::string::npos || message == "No network connection")
        return "Message_ServerErrorInternalError";
    if (ZuPlayFabException::hasCode(failure, profaneName))
        return "Message_ErrorInvalidUsername";
    if (ZuPlayFabException::hasCode(failure, BackendErrorCode::NameNotAvailable))
        return "Message_ErrorDuplicatedUsername";
    return "Message_ServerErrorInternalError";
}

}  // namespace

// A region

RegionItemUI::RegionItemUI(const RegionRecord& region) : agent(attach<UISkeletonModelElement>("agent")) {
    // A row is a snapshot of its record: it registers for nothing, and the panel makes a new one
    // whenever a region changes.
    const InvasionController& invasion = InvasionController::instance();
    // The order of the cases decides: a region without an invasion is inactive even during
    // preparation, and preparation comes before cleared.
    RegionUIState state = RegionUIState::Active;
    if (region.state == RegionState::NoInvasion)
        state = RegionUIState::Inactive;
    else if (invasion.isPreparation())
        state = RegionUIState::Preparation;
    else if (region.cleared)
        state = RegionUIState::Cleared;
    setCurrentState(state);
    setProperty("regionName", InvasionRegionInfoManager::instance().at(region.regionIndex).regionName);
    // Depends on the record alone, so a heavy invasion is already marked during preparation.
    bossIndicator.setEnabled(region.state == RegionState::HeavyInvasion && !region.cleared);

    // The first defender still in the inventory stands for them all. With ids 7 and 9, of which 7
    // is gone, agent 9 is shown; with none found this stays null.
    AgentPtr first;
    for (const std::uint64_t itemID : region.towerList) {
        if ((first = InventoryController::instance().agentMap()->getOrDefault(itemID)))
            break;
    }
    // Marks a region that is still without defenders while there is time to send some.
    preparationIndicator.setEnabled(state == RegionUIState::Preparation && !first);
    if (first && state != RegionUIState::Inactive) {
        agent.setModel(first->info().uiModelPath);
        // The agent fights only while the invasion is on and the horde stands; otherwise it idles.
        agent.playAnimation(invasion.activeInvasion() && !region.cleared ? "attack" : "idle", true);
        agent.setEnabled(true);
    } else {
        agent.setEnabled(false);
    }
}

// The binder in the template reacts to a change, so the flag is flipped: writing true a second
// time would be no change and would send no badge.
void RegionItemUI::PlayTokenAnimation() {
    setProperty("animationPlay", !getProperty("animationPlay", false));
}

// The leaderboard

/// A row of the list, or the player's own row under it, which alone can be without a place. A row of the list may be
/// an open place, which no one holds yet.
class InvasionLeaderboardUI::LeaderboardItemUI final : public UIElement {
public:
    // The parts that only one sort of row has are null in the other: the own row has `unranked`, a
    // row of the list has `own` and `open`.
    explicit LeaderboardItemUI(bool ownRow)
        : icon(attach<StateControl<int>>("icon", -1)), unranked(ownRow ? &attach("unranked") : nullptr),
          own(ownRow ? nullptr : &attach("own")), open(ownRow ? nullptr : &attach("open")) {}

    void setName(const std::string& name) { setProperty("name", name); }
    /// A rank below 1 is no place on the board: the row says so rather than showing a number.
    void setRank(int rank, int score) {
        const bool placed = rank >= 1;
        showPlace(rank);
        ranked.setProperty("score", score);
        ranked.setEnabled(placed);
        if (unranked)
            unranked->setEnabled(!placed);
        if (open)
            open->setEnabled(false);
    }
    /// A place of the list that no one holds: its rank, and words in place of a name and a wave.
    void setOpenPlace(int rank) {
        // For rows of the list only, since `open` is used without a test and is null in the
        // player's own row.
        setName(std::string());
        showPlace(rank);
        ranked.setEnabled(false);
        open->setEnabled(true);
    }
    // Does nothing on the player's own row, which needs no mark.
    void setOwn(bool isOwn) {
        if (own)
            own->setEnabled(isOwn);
    }

private:
    // The rank itself is the icon's state, so the template can give single ranks a look of their
    // own. Without a place the icon is hidden and its text emptied.
    void showPlace(int rank) {
        const bool placed = rank >= 1;
        icon.setCurrentState(rank);
        icon.setProperty("rank", placed ? std::to_string(rank) : std::string());
        icon.setEnabled(placed);
    }

    StateControl<int>& icon;
    UIElement& ranked = attach("ranked");
    UIElement* unranked;
    UIElement* own;
    UIElement* open;
};

InvasionLeaderboardUI::InvasionLeaderboardUI(Action onCancel)
    : rankItem(scrollView.attach<LeaderboardItemUI>("rankItem", true)),
      playerList(scrollView.attach<UISequence<LeaderboardItemUI>>("playerList")), empty(attach("empty")) {
    cancelButton.setLeftClick([onCancel = std::move(onCancel)] {
        LogUtil::logWarning("cancel calling");
        onCancel();
    });
    const InvasionController& invasion = InvasionController::instance();
    // Must be set before showList, which reads it to tell how many open places to add.
    placesInSight = leastPlacesShown;
    showList();
    showRank();
    // A short board shows as many open places as its room holds, so that the card has no bare band beneath them.
    scrollView.setCallback(BinderProperty::rowsInSight, [this](int rows) {
        if (std::exchange(placesInSight, std::max(rows, leastPlacesShown)) != placesInSight)
            showList();
    });
    // The board and the rank shown above are what the controller held already; from here on each
    // follows its own changes.
    listReg = invasion.leaderboardSeq()->onAnyChange([this] { showList(); });
    rankReg = invasion.userRank()->onAnyChange([this] { showRank(); });
}

// Builds every row anew. With 2 entries and 6 places in sight, ranks 1 and 2 show players and 3 to
// 6 are open; with 10 entries there are no open places.
void InvasionLeaderboardUI::showList() {
    rows.clear();
    const auto board = InvasionController::instance().leaderboardSeq();
    // Kept for markOwnRow, which has to tell rows held by players from open places.
    listed = board->Count();
    for (int position = 0; position < listed; ++position) {
        const InvasionController::LeaderboardRow entry = board->at(position);
        auto row = std::make_shared<LeaderboardItemUI>(false);
        row->setName(entry.a().empty() ? LocalizationKey("Unknown").localized() : entry.a());
        // Positions count from 0 and ranks from 1.
        row->setRank(position + 1, entry.b());
        rows.push_back(std::move(row));
    }
    // A short board shows the places still to be won beneath its rows; an empty one says so in words of its own.
    for (int position = listed; listed > 0 && position < placesInSight; ++position) {
        auto row = std::make_shared<LeaderboardItemUI>(false);
        row->setOpenPlace(position + 1);
        rows.push_back(std::move(row));
    }
    empty.setEnabled(listed == 0);
    playerList.setSequence(rows);
    // The new rows carry no mark yet, so the player's own has to be found again after each
    // rebuild.
    markOwnRow();
}

// While no rank is known, -1 stands in for it, which setRank shows as being without a place.
void InvasionLeaderboardUI::showRank() {
    const auto rank = InvasionController::instance().userRank()->tryGetContent();
    rankItem.setRank(rank ? rank->a() : -1, rank ? rank->b() : 0);
    markOwnRow();
}

// The board and the player's rank are read apart: the player's place in the list is the rank, once both are in.
void InvasionLeaderboardUI::markOwnRow() {
    const auto rank = InvasionController::instance().userRank()->tryGetContent();
    const int place = rank ? rank->a() : -1;
    // A place counts only within the entries listed: with 10 entries, place 3 is position 2, while
    // place 12 gives -1 and the own row stays in sight under the list.
    ownPosition = place >= 1 && place <= listed ? place - 1 : -1;
    // All rows are written, so that the mark also leaves the row that had it before.
    for (int position = 0; position < std::ssize(rows); ++position)
        rows[static_cast<std::size_t>(position)]->setOwn(position == ownPosition);
    // A player who stands in the list is not shown a second time beneath it.
    rankItem.setEnabled(ownPosition < 0);
}

bool InvasionLeaderboardUI::ownRowShown() const {
    return rankItem.enabled();
}

int InvasionLeaderboardUI::ownListPosition() const {
    return ownPosition;
}

// What the refresh brings in arrives through the registrations; until then the board shows what it
// had. The name is read at each visit because the player may have chosen it after this page was
// built.
void InvasionLeaderboardUI::show() {
    InvasionController::instance().RefreshLeaderboard(false);
    const Value name = StatisticController::instance().statistics()->getOrDefault(StatisticController::USERNAME.name);
    rankItem.setName(!name.empty() && name.is<std::string>() ? name.as<std::string>() : "[Unknown]");
    // Each visit starts at the top of the board, wherever the last one was left.
    scrollTask.dispatch();
    scrollTask = FrameTimeScheduler::Shared().addTask(scrollDelay, whileAlive([this] { scrollView.scrollToTop(); }));
    startTween("show_panel");
}

float InvasionLeaderboardUI::scrollPosition() const {
    return scrollView.getProperty(BinderProperty::posY, 0.0f);
}

// The help pages

// The screen

REGISTER_PANEL(InvasionUIPanel, "UI/Invasion/invasion_panel");

// Made at the first call and never destroyed, so handlers that run late can call instance() at any
// time. The constructor itself must not call it, as the static is still being made then; the
// handlers set up there do so only when they run.
InvasionUIPanel& InvasionUIPanel::instance() {
    static auto& panel = *new InvasionUIPanel;
    return panel;
}

// The three pages share one way back: their cancel buttons end in onClickCancel, which picks the
// page to return to from the present state.
InvasionUIPanel::InvasionUIPanel()
    : overviewList(overviewMapButton.attach<UISequence<RegionItemUI>>("overviewList")),
      expandedList(expanded.attach<UISequence<RegionItemUI>>("expandedList")),
      region(attach<InvasionRegionUI>("region", [] { instance().onClickCancel(); })),
      shop(attach<InvasionShopUI>("shop", [] { instance().onClickCancel(); })),
      leaderboard(attach<InvasionLeaderboardUI>("leaderboard", [] { instance().onClickCancel(); })) {
    view.setCurrentState(InvasionUIState::overview);
    cancelButton.setLeftClick([this] { onClickCancel(); });
    shopButton.setLeftClick([this] { goToState(InvasionUIState::shop); });
    leaderboardButton.setLeftClick([this] { goToState(InvasionUIState::leaderboard); });
    tutorialBtn.setLeftClick([this] { goToState(InvasionUIState::tutorial); });
    overviewMapButton.setLeftClick([this] { goToState(InvasionUIState::expanded); });
    tutorial.attach<ButtonElement>("cancelButton").setLeftClick([this] { onClickCancel(); });
    tutorial.reset();

    InvasionController& invasion = InvasionController::instance();
    // Stands until the currency's first value comes in through the registration below.
    setProperty("invasionToken", 0);
    setProperty("cleared", invasion.clearedRegionCountSeq()->tryGetContent().value_or(0));
    updateRegionDisplay();

    registrations.push_back(InventoryController::instance().currencyMap()->registerNewValue(
        [this](const CurrencyType& type, const CurrencyPtr& currency, const CurrencyPtr&) {
            if (type == CurrencyType::InvasionToken && currency)
                setProperty("invasionToken", BigIntegerExtension::toDisplayString(currency->amount));
        }));
    // Covers records added, removed and replaced. A removed one is stored as null, so its region
    // keeps its row and shows no invasion.
    registrations.push_back(invasion.regionRecordMap()->register_(
        [this](const int& index, const RegionPtr& record) { storeRegion(index, record); },
        [this](const int& index, const RegionPtr&) { storeRegion(index, nullptr); },
        [this](const int&, const RegionPtr& record, const RegionPtr& old) {
            // Storing rebuilds the rows, so it has to come before the effect; the other way round
            // the badge would be started on a row that is replaced at once.
            storeRegion(record->regionIndex, record);
            // Only the step from standing to cleared earns the effect. A replacement of a record
            // that was cleared already sends nothing.
            if (old && !old->cleared && record->cleared)
                requestClearEffect(record->regionIndex);
        }));
    registrations.push_back(invasion.clearedRegionCountSeq()->onAnyChange([this] {
        setProperty("cleared", InvasionController::instance().clearedRegionCountSeq()->tryGetContent().value_or(0));
    }));
    // A new invasion record means a new end date as well, so the countdown is set again along with
    // the score.
    registrations.push_back(invasion.invasionRecordSeq()->onAnyChange([this] {
        setUpTimer();
        if (const auto record = InvasionController::instance().invasionRecordSeq()->tryGetContent(); record && *record)
            setProperty("score", (*record)->score);
    }));
    // A fetch may bring another set of regions, so the whole display is read anew.
    registrations.push_back(invasion.onFetchInfo().register_([this] { updateRegionDisplay(); }));
    setEnabled(false);
}

// Each visit starts at the overview, wherever the last one ended. Going there also plays the clear
// effects that gathered while the screen was closed.
void InvasionUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    const InvasionController& invasion = InvasionController::instance();
    setProperty("multiplier", invasion.GetRewardMultiplier());
    setProperty("score", invasion.invasionRecord()->score);
    setUpTimer();
    goToState(InvasionUIState::overview);
    if (!hasDisplayName())
        askDisplayName();
    // The player has now seen the invasion, so its notice goes out.
    NotifyController::instance().setNotifier(NotifierID::INVASION, false);
}

// The view is switched last, since the work before it still has to see which page is being left.
void InvasionUIPanel::goToState(InvasionUIState state) {
    if (state == InvasionUIState::overview || state == InvasionUIState::expanded) {
        // The list of the page being entered, not of the one in view, as that is where the waiting
        // badges have to start.
        UISequence<RegionItemUI>& list = state == InvasionUIState::overview ? overviewList : expandedList;
        bool played = false;
        while (!animationQueue.empty()) {
            const int regionIndex = animationQueue.front();
            animationQueue.pop_front();
            playClearEffect(list, regionIndex);
            played = true;
        }
        // One call serves all the effects: with regions 2 and 5 waiting, two badges fly and the
        // rewards are asked for once.
        if (played)
            (void)ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    } else if (state == InvasionUIState::shop) {
        shop.show();
    } else if (state == InvasionUIState::leaderboard) {
        leaderboard.show();
    }
    if (state == InvasionUIState::tutorial)
        tutorial.start();
    else if (view.currentState() == InvasionUIState::tutorial) {
        // A page left before it has faded in must not go on fading in.
        tutorial.resetTween(SubPageElement::TWEEN_SHOW);
        tutorial.reset();
    }
    view.setCurrentState(state);
}

// The overview has no page behind it, so there the same button leaves the invasion altogether.
void InvasionUIPanel::onClickCancel() {
    if (!goBackAPage())
        InvasionState::shared()->leave();
}

// Tells whether there was a page to go back to. A region returns to the page it was opened from,
// the other pages to the overview.
bool InvasionUIPanel::goBackAPage() {
    switch (view.currentState()) {
    case InvasionUIState::expanded:
    case InvasionUIState::shop:
    case InvasionUIState::tutorial:
    case InvasionUIState::leaderboard: goToState(InvasionUIState::overview); return true;
    case InvasionUIState::region: goToState(regionOpenedFrom); return true;
    case InvasionUIState::overview: return false;
    }
    return false;
}

void InvasionUIPanel::SetUpRegionDetails(int regionIndex) {
    // A plot on the map and a row of the list both open a region.
    if (const InvasionUIState from = view.currentState(); from != InvasionUIState::region)
        regionOpenedFrom = from == InvasionUIState::overview ? from : InvasionUIState::expanded;
    goToState(InvasionUIState::region);
    region.SetupPanel(regionIndex);
}

// Gives every region of the table an entry, with a null record where the controller has none, so
// regions without an invasion are listed too.
void InvasionUIPanel::updateRegionDisplay() {
    regionSeq.clear();
    const auto records = InvasionController::instance().regionRecordMap();
    for (const InvasionRegionInfo* row : InvasionRegionInfoManager::instance().allValues())
        regionSeq[row->regionIndex] = records->getOrDefault(row->regionIndex);
    refreshLists();
}

// A null record is allowed and shows the region without an invasion.
void InvasionUIPanel::storeRegion(int regionIndex, const RegionPtr& record) {
    regionSeq[regionIndex] = record;
    refreshLists();
}

// Each list gets rows of its own, as both are filled at the same time whichever page is in view.
void InvasionUIPanel::refreshLists() {
    std::vector<std::shared_ptr<RegionItemUI>> overviewRows, expandedRows;
    for (const auto& [regionIndex, record] : regionSeq) {
        // Stands in for a missing record. It may be local because a row takes what it shows in its
        // constructor and keeps no hold on the record.
        const RegionRecord bare(regionIndex);
        const RegionRecord& shown = record ? *record : bare;
        for (auto* rows : {&overviewRows, &expandedRows}) {
            auto row = std::make_shared<RegionItemUI>(shown);
            // The index is copied into the handler, since the loop's variable is gone by the time
            // of a click.
            row->setLeftClick([regionIndex] { instance().SetUpRegionDetails(regionIndex); });
            rows->push_back(std::move(row));
        }
    }
    overviewList.setSequence(overviewRows);
    expandedList.setSequence(expandedRows);
}

// Plays at once only where the player can see it: on an open panel with one of the two region
// lists in view. Otherwise the region waits in the queue, once at most, until goToState next
// enters such a list.
void InvasionUIPanel::requestClearEffect(int regionIndex) {
    const InvasionUIState state = view.currentState();
    if (enabled() && (state == InvasionUIState::overview || state == InvasionUIState::expanded)) {
        playClearEffect(state == InvasionUIState::overview ? overviewList : expandedList, regionIndex);
        (void)ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    } else if (std::find(animationQueue.begin(), animationQueue.end(), regionIndex) == animationQueue.end()) {
        animationQueue.push_back(regionIndex);
    }
}

// The region's index serves as its position in the list, so the badge starts from the right row
// only while the indices run from 0 without gaps, in the order of the rows. An index outside the
// list is ignored.
void InvasionUIPanel::playClearEffect(UISequence<RegionItemUI>& list, int regionIndex) {
    const auto rows = list.sequence();
    if (rows && regionIndex >= 0 && regionIndex < rows->Count())
        rows->at(regionIndex)->PlayTokenAnimation();
}

// Without a valid record the timer is left as it was. The count runs to the date that the
// controller gives, and the state tells the template whether the invasion is on or still to come.
void InvasionUIPanel::setUpTimer() {
    const InvasionController& invasion = InvasionController::instance();
    const InvasionPtr record = invasion.invasionRecord();
    if (!record || !record->isValid())
        return;
    const double seconds = invasion.GetCountDownDate().totalSeconds();
    LogUtil::logWarning(formatText("Setup Timer calling: ts: {0}", seconds));
    timer.setCurrentState(invasion.activeInvasion() ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    // Set before the start, so that the handler is in place however short the countdown is.
    invasionTimer.setTimeUpCallback([this] { onTimerUp(); });
    invasionTimer.start(seconds);
}

// The end of a countdown asks the backend for the next stage. On a failure or a false answer the
// timer is set again from the data at hand; otherwise that is left to the registration on the
// invasion record.
void InvasionUIPanel::onTimerUp() {
    LogUtil::logWarning("OnTimerUp calling:");
    InvasionController::instance().RefreshInvasionData().onComplete([](const Validation<bool>& fresh) {
        if (fresh.hasException() || !fresh.value())
            instance().setUpTimer();
    });
}

// The display name

void InvasionUIPanel::askDisplayName() {
    // The template may arrive after the player has already turned back; the world map asks for no name.
    if (GameStateMachine::instance().currentState() != GameState::UI_Invasion)
        return;
    // Each question gets a number that its answers carry. If question 3 is open and the player
    // leaves, the number moves on to 4, and an answer that still carries 3 is ignored.
    const int ask = ++nameAsk;
    // Tells dropDisplayNameAsk whether there is a popup to hide.
    nameAskOpen = true;
    InputTextPopupUIPanel::instance()
        .inquire(shortestName, longestName, LocalizationKey("InvasionUI_UserName_Title").localized(),
                 LocalizationKey("InvasionUI_UserName_Description").localized(), false)
        .onComplete([ask](const Validation<std::string>& name) {
            InvasionUIPanel& panel = instance();
            if (ask != panel.nameAsk)
                return;
            panel.nameAskOpen = false;
            if (name.hasException()) {
                // A question that ends without a name ends the visit too.
                InvasionState::shared()->leave();
                return;
            }
            // Stays up over two steps, the backend's answer and the save, so both the refusal
            // below and the end of the save have to hide it.
            LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
            PlayFabController::instance()
                .updatePlayerDisplayName(name.value())
                .onComplete([ask](const Validation<std::string>& accepted) {
                    if (accepted.hasException()) {
                        // Hidden whatever the number says, as it would otherwise block the next
                        // screen; only the message depends on the question still being the present
                        // one.
                        LoadingPopupUIPanel::instance().hidePanel();
                        if (ask == instance().nameAsk)
                            instance().onDisplayNameRefused(accepted.exception());
                        return;
                    }
                    // Taken by the backend: the name is kept even if the screen has been left meanwhile.
                    instance().onDisplayNameAccepted(accepted.value());
                });
        });
}

// The number moves on even when no popup is open, because a name may be on its way to the backend
// and its refusal must not open a message on another screen. It moves before the popup is hidden,
// so that an answer set off by the hiding is already out of date and does not leave the state a
// second time.
void InvasionUIPanel::dropDisplayNameAsk() {
    ++nameAsk;
    if (std::exchange(nameAskOpen, false))
        InputTextPopupUIPanel::instance().hidePanel();
}

void InvasionUIPanel::onDisplayNameAccepted(const std::string& name) {
    // Written before the save, so that the save holds it. hasDisplayName reads this same value, so
    // the next visit does not ask again.
    StatisticController::instance().setStatistic(StatisticController::USERNAME, name);
    AutoSaveController::instance().Save().onComplete([](const Validation<bool>& saved) {
        LoadingPopupUIPanel::instance().hidePanel();
        // A first name leads on to the help pages, whether or not the save worked.
        instance().goToState(InvasionUIState::tutorial);
        // The backend has taken the name either way, and the next save will hold it: the failure is only told.
        if (saved.hasException())
            ConfirmationPopupUIPanel::instance().showException(saved.exception());
        else
            LogUtil::logWarning("saving worked");
    });
}

// Closing the message opens the question again, so the player goes round until a name is accepted
// or the screen is left. The number is copied when the message opens; if it has moved on by the
// time of closing, nothing is asked.
void InvasionUIPanel::onDisplayNameRefused(const std::exception_ptr& failure) {
    ConfirmationPopupUIPanel::instance()
        .inquire(displayNameRefusal(failure), "OK", ConfirmationType::Error)
        .onComplete([ask = nameAsk] {
            if (ask == instance().nameAsk)
                instance().askDisplayName();
        });
}

}  // namespace Kestin::Orvale
