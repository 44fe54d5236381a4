/*
 * Builds the world map once and then keeps it current, partly through watches that live as long as
 * the panel and partly through work repeated at each showing. The constructor wires the world
 * buttons, the two drawers and the side features, and applies the current world and awaken level.
 * `onPanelShown` closes the drawers, schedules the entrance and the clouds, and checks the three
 * features that wait for an amount of `Soft0`. `hidePanel` cancels whatever was scheduled. One
 * selector holds the open drawer and another the current world, so at each of the two a new choice
 * goes through a single place.
 */
#include "game/world/map/screens/WorldMapUIPanel.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/states/screens/WorldMapState.h"
#include "game/flow/widgets/CurrencyItemElement.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/persistence/backend/SynchronizationService.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/options/OptionsController.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/research/ResearchController.h"
#include "game/world/map/screens/WorldButtonElement.h"
#include "game/world/map/screens/WorldSidePanels.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/scheduler/IdleScheduler.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/UIElementMap.h"
#include "zustage/ui/lists/UISequence.h"

#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

namespace {

constexpr float showDelay = 0.5f;   // seconds; the curtain is still rising
constexpr float cloudDelay = 5.0f;  // idle seconds before the clouds drift over the map
// The number of lock covers looked up by name, `awaken0_lock` and `awaken1_lock`. Raising it needs
// a further element of that pattern in the panel's layout.
constexpr int awakenLevels = 2;

/// A side feature that is reached through a game state of its own.
struct FeatureButton {
    const char* path;
    const char* notifier;
    GameState screen;
};

// The order matters: the constructor fills `featureButtonElements` in this order, and
// `onPanelShown` pairs the two by index.
constexpr FeatureButton featureButtons[] = {
    {"gardenButton", NotifierID::GARDEN, GameState::UI_Garden},
    {"accessoryButton", NotifierID::ACCESSORY, GameState::UI_Accessory},
    {"chestButton", NotifierID::CHEST, GameState::UI_Chest},
    {"evolutionButton", NotifierID::EVOLUTION, GameState::UI_Evolution},
};

/// The invasion runs on the backend's clock and calendar, so both are fetched before its screen opens.
void openInvasion() {
    // The invasion data is asked for only after the time has been synchronized. Completion takes
    // the loading popup down first, whether it then shows the error or opens the screen, so
    // neither outcome leaves the player waiting behind it.
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    SynchronizationService::instance()
        .synchronizeServerTime()
        .flatmap([](const DateTime&) { return InvasionController::instance().RefreshInvasionData(); })
        .onComplete([](const Validation<bool>& refreshed) {
            LoadingPopupUIPanel::instance().hidePanel();
            if (refreshed.hasException())
                (void)ConfirmationPopupUIPanel::instance().inquire("Message_ServerErrorInternalError", "OK",
                                                                   ConfirmationType::Error);
            else
                GameStateMachine::instance().goToState(GameState::UI_Invasion);
        });
}

BigInteger heldSoft0() {
    return InventoryController::instance().getCurrency(CurrencyType::Soft0);
}

}  // namespace

/// A side feature that opens for good once the player has held a threshold of `Soft0`; the amount is held, not paid.
/// While it is closed, a tap says what it is and what it waits for.
class LockedFeatureButton {
public:
    /// `onOpen` hears whether the feature has just been opened, or was open before.
    LockedFeatureButton(StateButtonElement<ActiveInactiveState>& button, const StatisticKey<bool>& unlocked,
                        BigInteger threshold, std::string notifier, std::string nameKey,
                        std::function<void(bool firstTime)> onOpen = {})
        : button(button), unlocked(unlocked), threshold(std::move(threshold)), notifier(std::move(notifier)),
          nameKey(std::move(nameKey)), onOpen(std::move(onOpen)) {
        // The threshold itself never changes, but its text depends on the number style, so it is
        // written again when the player switches that option.
        showThreshold();
        numberStyleReg = OptionsController::instance().prefercences()->monitor(OPTION_SCIENTIFIC_NUMBER,
                                                                               [this] { showThreshold(); });
    }

    // The stored statistic decides first, the amount second. With a threshold of 500, holding 300
    // leaves the feature closed and watched, and reaching exactly 500 opens it and stores that.
    // Dropping to 20 afterwards changes nothing, because the first branch no longer looks at the
    // amount.
    void check(const BigInteger& soft0) {
        StatisticController& statistics = StatisticController::instance();
        if (statistics.getStatistic(unlocked)) {
            // An open feature no longer depends on the amount, so the watch is let go. This branch
            // runs again at each later check, and `onOpen(false)` lets the owner refresh what the
            // button shows.
            currencyWatch = {};
            activate(true);
            if (onOpen)
                onOpen(false);
        } else if (soft0 >= threshold) {
            // Reached once in the normal course: the statistic set here sends later checks to the
            // branch above. It is stored before the callbacks run, so they already find the
            // feature unlocked, and the red dot is raised only on this first opening.
            currencyWatch = {};
            statistics.setStatistic(unlocked, true);
            NotifyController::instance().setNotifier(notifier, true);
            activate(true);
            if (onOpen)
                onOpen(true);
        } else {
            // The watch is made once and kept over repeated checks. It is not tied to the panel
            // being visible, so a feature can also open while the map is hidden.
            activate(false);
            if (!currencyWatch)
                currencyWatch = InventoryController::instance().currencyMap()->monitor(CurrencyType::Soft0, [this] {
                    // Without an entry for the currency there is no amount to compare, and the
                    // button keeps its state.
                    if (InventoryController::instance().currencyMap()->ContainsKey(CurrencyType::Soft0))
                        check(heldSoft0());
                });
        }
    }

    bool isOpen() const { return button.currentState() == ActiveInactiveState::active; }
    /// Heard after every check, open or closed.
    void setOnChecked(std::function<void()> action) { onChecked = std::move(action); }

    /// True while the feature is closed, after telling the player what opens it.
    bool explainIfLocked() const {
        // The result is meant as a guard for the tap handlers: they go to the feature's screen
        // only when it is false.
        if (button.currentState() == ActiveInactiveState::active)
            return false;
        (void)ConfirmationPopupUIPanel::instance().inquireCustomMessage(
            formatText(LocalizationKey("WorldUI_FeatureLocked").localized(), LocalizationKey(nameKey).localized(),
                       costText()),
            "OK", ConfirmationType::Notification);
        return true;
    }

private:
    void activate(bool on) {
        // The state is set before the listener runs, because `showUnlockWords` reads it back
        // through `isOpen`.
        button.setCurrentState(on ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        if (onChecked)
            onChecked();
    }
    std::string costText() const {
        return CurrencyHelper::setRichTextSpritePrefix(CurrencyType::Soft0,
                                                       BigIntegerExtension::toDisplayString(threshold));
    }
    void showThreshold() { button.setProperty("softCost", costText()); }

    StateButtonElement<ActiveInactiveState>& button;
    // Held by reference, so the key must outlive this object; a temporary passed to the
    // constructor would dangle.
    const StatisticKey<bool>& unlocked;
    BigInteger threshold;
    std::string notifier;
    std::string nameKey;
    // May be empty, and is not called while the feature is closed, unlike `onChecked`.
    std::function<void(bool firstTime)> onOpen;
    std::function<void()> onChecked;
    // Engaged only while the feature is closed; emptied as soon as a check finds it open.
    Registration currencyWatch;
    Registration numberStyleReg;
};

REGISTER_PANEL(WorldMapUIPanel, "UI/World/world_map_panel");

WorldMapUIPanel& WorldMapUIPanel::instance() {
    // Created on first use and never deleted, so no destructor of the panel runs at exit, when
    // other singletons may already be gone.
    static auto& panel = *new WorldMapUIPanel;
    return panel;
}

WorldMapUIPanel::WorldMapUIPanel()
    : mainland(attach<UIElementMap<WorldButtonElement>>("mainland")),
      collectPanel(attach<WorldCollectPanelElement>("collectPanel")),
      prestigePanel(attach<WorldPrestigePanelElement>("prestigePanel")) {
    attach<ButtonElement>("cancelButton", [] { WorldMapState::instance().backToTower(); });
    // A tap on the ground deselects the open drawer. The same element is handed to every world
    // button below, so a tap on an open world does so too.
    selectable.setSelectCallback([this] { panelSelector.clear(); });
    selectable.spliceInto(*this, "background");

    plusButton.setLeftClick([] {
        GameStateMachine::instance().goToStateSafe(GameState::UI_Shop, std::make_shared<ShopState::Param>(1.0f));
    });
    const std::vector<std::shared_ptr<CurrencyItemElement>> currencies{
        std::make_shared<CurrencyItemElement>(CurrencyType::Soft0, false),
        std::make_shared<CurrencyItemElement>(CurrencyType::Soft1, false),
        std::make_shared<CurrencyItemElement>(TokenType::HardCurrency, false)};
    // One button serves all the currencies: it is spliced into each of them, so the click handler
    // is set in a single place.
    for (const auto& currency : currencies)
        plusButton.spliceInto(*currency, "plusButton");
    attach<UISequence<CurrencyItemElement>>("currencies").setSequence(currencies);

    // Keyed by world ID, which is how `onCurrentWorldChanged` finds the button to select.
    std::vector<std::pair<std::string, std::shared_ptr<WorldButtonElement>>> buttons;
    for (const WorldInfo* world : WorldInfoManager::instance().allValues())
        buttons.emplace_back(world->worldID, std::make_shared<WorldButtonElement>(*world, selectable));
    mainland.setMap(buttons);

    for (int awaken = 0; awaken < awakenLevels; ++awaken)
        awakenLocks.push_back(&attach<UIElement>(formatText("awaken{0}_lock", awaken)));

    collectPanel.setLeftClick([this] { onPressSidePanel(collectPanel); });
    // Only the prestige drawer passes a notifier, so opening it clears its dot; the collect drawer
    // has none to clear.
    prestigePanel.setLeftClick([this] { onPressSidePanel(prestigePanel, NotifierID::PRESTIGE); });
    prestigePanel.attach<NotifierElement>("notifier", NotifierID::PRESTIGE);
    collectPanel.closeButton().setLeftClick([this] { panelSelector.clear(); });
    prestigePanel.closeButton().setLeftClick([this] { panelSelector.clear(); });
    attach<ButtonElement>("galleryButton", [this] {
        panelSelector.clear();
        GalleryPopupUIPanel::instance().inspect();
    }).attach<NotifierElement>("notifier", NotifierID::GALLERY);
    for (const FeatureButton& feature : featureButtons) {
        // `screen` is copied into the handler. The open drawer is closed before leaving, here and
        // in the other feature buttons.
        auto& button = attach<ButtonElement>(feature.path, [this, screen = feature.screen] {
            panelSelector.clear();
            GameStateMachine::instance().goToState(screen);
        });
        button.attach<NotifierElement>("notifier", feature.notifier);
        featureButtonElements.push_back(&button);
    }

    // `expeditionButton` is still null at this point. The handler reads it through `this` when
    // tapped, by which time it has been assigned below. The element has to come first because
    // `LockedFeatureButton` keeps a reference to it. The bounty and research buttons follow the
    // same order.
    auto& expedition = attach<StateButtonElement<ActiveInactiveState>>("expeditionButton", [this] {
        panelSelector.clear();
        if (!expeditionButton->explainIfLocked())
            GameStateMachine::instance().goToState(GameState::UI_Expedition);
    });
    expedition.attach<NotifierElement>("notifier", NotifierID::EXPEDITION);
    expeditionState = &expedition.attach<StateControl<ExpeditionUIState>>("expeditionState");
    expeditionTimer = &expeditionState->attach<CountdownTimer>("InProgress");
    // The state and timer elements are looked up before this, since the callback uses both. A
    // feature that has just opened goes straight to the selection state; at later checks the
    // controller is asked for the first active trip, and having none also ends in selection.
    expeditionButton = std::make_unique<LockedFeatureButton>(
        expedition, StatisticController::EXPEDITION_UNLOCKED, ExpeditionController::unlockCost(),
        NotifierID::EXPEDITION, "WorldUI_Expedition", [this](bool firstTime) {
            if (firstTime)
                expeditionState->setCurrentState(ExpeditionUIState::Selection);
            else
                updateExpeditionState(ExpeditionController::instance().firstActiveExpedition());
        });

    auto& bounty = attach<StateButtonElement<ActiveInactiveState>>("bountyButton", [this] {
        panelSelector.clear();
        if (!bountyButton->explainIfLocked())
            GameStateMachine::instance().goToState(GameState::UI_BountyMission);
    });
    bounty.attach<NotifierElement>("notifier", NotifierID::BOUNTY_MISSION);
    bountyButton = std::make_unique<LockedFeatureButton>(bounty, StatisticController::BOUNTY_MISSION_UNLOCKED,
                                                         BountyMissionController::unlockCost(),
                                                         NotifierID::BOUNTY_MISSION, "WorldUI_Bounty");

    auto& research = attach<StateButtonElement<ActiveInactiveState>>("researchButton", [this] {
        panelSelector.clear();
        if (!researchButton->explainIfLocked())
            GameStateMachine::instance().goToState(GameState::UI_Research);
    });
    research.attach<NotifierElement>("notifier", NotifierID::RESEARCH);
    researchButton = std::make_unique<LockedFeatureButton>(research, StatisticController::RESEARCH_UNLOCKED,
                                                           BigInteger(ResearchController::unlockCost),
                                                           NotifierID::RESEARCH, "WorldUI_Research");
    // The word over a closed feature's price: one over both prices while both features are closed.
    bountyUnlockWord = &bounty.attach("unlockWord");
    bountyPairWord = &bounty.attach("pairWord");
    researchUnlockWord = &research.attach("unlockWord");
    // Set only now that both features and all three words exist: `showUnlockWords` dereferences
    // every one of them, whichever feature was checked.
    bountyButton->setOnChecked([this] { showUnlockWords(); });
    researchButton->setOnChecked([this] { showUnlockWords(); });
    // The listeners run only on a check, so the words are set once by hand for the time before.
    showUnlockWords();

    attach<ButtonElement>("invasionButton", [this] {
        panelSelector.clear();
        openInvasion();
    }).attach<NotifierElement>("notifier", NotifierID::INVASION);

    const auto& mapID = UserProfileController::instance().mapIDVar();
    const auto& unlockedAwaken = GalleryController::instance().unlockedAwakenVar();
    // The watches report changes; the two calls after them apply the values already in force. They
    // come late in the constructor because they need the locks, the world buttons and the collect
    // drawer.
    watches = {mapID.explicitHandle([this](const std::string& worldId) { onCurrentWorldChanged(worldId); }),
               unlockedAwaken.explicitHandle([this](int level) { updateUnlockLabel(level); })};
    updateUnlockLabel(unlockedAwaken.getValue());
    onCurrentWorldChanged(mapID.getValue());

    setEnabled(false);
    cloud.setEnabled(false);
}

// Defined here, where `LockedFeatureButton` is complete. The header only declares it, and a
// `unique_ptr` cannot destroy an incomplete type.
WorldMapUIPanel::~WorldMapUIPanel() = default;

void WorldMapUIPanel::checkUnlockExpedition(const BigInteger& soft0) {
    expeditionButton->check(soft0);
}

// Compares against the synchronized time. A trip that ends at 12:00:30 starts a countdown of 30
// seconds at 12:00:00, and counts as finished from 12:00:30 on, as the test is strict. The timer
// is reset in the other two states so that no countdown of an earlier trip is left behind.
void WorldMapUIPanel::updateExpeditionState(const ExpeditionPtr& expedition) {
    if (!expedition) {
        expeditionState->setCurrentState(ExpeditionUIState::Selection);
        expeditionTimer->reset();
    } else if (expedition->expiryTime() > SynchronizedTime::now()) {
        expeditionState->setCurrentState(ExpeditionUIState::InProgress);
        expeditionTimer->start(SynchronizedTime::timeUntil(expedition->expiryTime()).totalSeconds());
    } else {
        expeditionState->setCurrentState(ExpeditionUIState::Finish);
        expeditionTimer->reset();
    }
}

void WorldMapUIPanel::checkUnlockBountyMission(const BigInteger& soft0) {
    bountyButton->check(soft0);
}

void WorldMapUIPanel::checkUnlockResearch(const BigInteger& soft0) {
    researchButton->check(soft0);
}

// Each word depends on the neighbouring feature, not on its own. With both closed, the bounty
// button carries the shared word and research has none. If research opens first, the bounty button
// changes to the word for its own price; if the bounties open first, research gets its own word.
void WorldMapUIPanel::showUnlockWords() {
    const bool bountyOpen = bountyButton->isOpen();
    const bool researchOpen = researchButton->isOpen();
    bountyUnlockWord->setEnabled(researchOpen);
    bountyPairWord->setEnabled(!researchOpen);
    researchUnlockWord->setEnabled(bountyOpen);
}

void WorldMapUIPanel::updateUnlockLabel(int unlockedAwaken) {
    // The index is the awaken level that the cover hides. At level 0, `0 < 0` is false and `0 < 1`
    // is true, so only `awaken1_lock` shows; at level 1 neither does.
    for (int awaken = 0; awaken < awakenLevels; ++awaken)
        awakenLocks[awaken]->setEnabled(unlockedAwaken < awaken);
}

void WorldMapUIPanel::onCurrentWorldChanged(const std::string& worldId) {
    // An empty ID clears the selection, while an ID without a button leaves it as it was. The
    // collect drawer hears of the change in all cases.
    if (worldId.empty()) {
        currentWorldSelector.clear();
    } else if (const auto button = mainland.sourceMap()->getOrDefault(worldId)) {
        currentWorldSelector.select(button);
    }
    collectPanel.onWorldChange(worldId);
}

void WorldMapUIPanel::onPressSidePanel(SidePanelElement& panel, const char* notifier) {
    // Read before the selector changes anything. Pressing an open drawer only closes it and leaves
    // its notifier untouched.
    const bool wasSelected = panel.isSelected();
    if (wasSelected) {
        panelSelector.clear();
        return;
    }
    panelSelector.select(panel);
    if (notifier)
        NotifyController::instance().setNotifier(notifier, false);
}

bool WorldMapUIPanel::goBackAPage() {
    // Must be read before the selection is cleared, or the answer would always be that nothing was
    // open.
    const bool open = collectPanel.isSelected() || prestigePanel.isSelected();
    panelSelector.clear();
    return open;
}

void WorldMapUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    UIPanelElement::onPanelShown(param, prevState);
    collectPanel.reset();
    prestigePanel.reset();
    panelSelector.clear();
    // A feature whose game state is not registered gets its button hidden, as a tap would have no
    // screen to go to. This is looked up again at every showing.
    for (std::size_t i = 0; i < std::size(featureButtons); ++i)
        featureButtonElements[i]->setEnabled(GameStateMachine::instance().tryGetState(featureButtons[i].screen) !=
                                             nullptr);

    // Null when there is no parameter or it belongs to another state; the entrance is then delayed
    // as usual.
    const auto* mapParam = dynamic_cast<const WorldMapState::Param*>(param.get());
    // Cancels an entrance still pending from an earlier showing, so that the animation cannot
    // start twice.
    showTask.dispatch();
    if (mapParam && mapParam->immediateTransition)
        tween.startTween(PanelAnimation::TWEEN_SHOW_PANEL);
    else
        showTask = FrameTimeScheduler::Shared().addTask(
            showDelay, tween.whileAlive([this] { tween.startTween(PanelAnimation::TWEEN_SHOW_PANEL); }));

    // Restarts the idle watch with the clouds put away, whatever the last visit left on screen.
    idleTask.dispatch();
    cloud.setEnabled(false);
    idleTask = IdleScheduler::Shared().addTask(
        cloudDelay, [this] { cloud.setEnabled(true); },
        [this](float idleSeconds) {
            // Clouds are sent off only if the idle spell outlasted the delay. After 3 seconds they
            // had not yet come, so there is nothing to remove; after 8 they had.
            if (idleSeconds > cloudDelay)
                cloud.startTween("disappear");
        });

    // Read once, so all three features are judged by the same amount. Features that are already
    // open need the check as well: it is what refreshes the expedition's state.
    const BigInteger soft0 = heldSoft0();
    checkUnlockExpedition(soft0);
    checkUnlockBountyMission(soft0);
    checkUnlockResearch(soft0);
}

void WorldMapUIPanel::hidePanel() {
    UIPanelElement::hidePanel();
    // A panel closed within half a second still has its entrance pending; without the cancelling,
    // that and the clouds could start on a hidden map. Resetting the tween lets the next showing
    // begin from its start.
    idleTask.dispatch();
    showTask.dispatch();
    tween.resetTween(PanelAnimation::TWEEN_SHOW_PANEL);
}

}  // namespace Kestin::Orvale
