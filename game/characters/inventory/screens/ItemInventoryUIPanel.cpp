/*
 * Shows the player's boosts, instant cash, souls and running boosts by mapping observable
 * sequences of game data to row elements. The constructor builds these sequences once, and
 * goToState then picks which of them is on screen, so a tab change loads nothing itself. A tap on
 * a boost or instant cash row goes straight to InventoryController, and the screen learns of the
 * result through the sequences. Rows that show translated text set it when built and again on a
 * language change. Opening the panel goes through onPanelShown, which enters a tab by goToState
 * before the base class handles the showing.
 */
#include "game/characters/inventory/screens/ItemInventoryUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/inventory/screens/BoostItemElement.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/SoulItemElement.h"
#include "game/progression/boosts/BoostController.h"
#include "game/shop/products/ShopController.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/views/BooleanOps.h"
#include "zuengine/observable/views/Casts.h"
#include "zuengine/observable/views/ConcatenatedSeq.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/InversedSeq.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <tuple>

namespace Kestin::Orvale {

namespace {

using Panel = ItemInventoryUIPanel;

std::string localized(const std::string& key) {
    return LocalizationInfoManager::instance().getString(key);
}

// Hands back the registration, which the rows keep in languageReg, because their callbacks capture
// the row's own `this`.
Registration onLanguageChange(std::function<void()> relocalize) {
    return LanguageManager::instance().registerOnLanguageChange(
        [relocalize = std::move(relocalize)](const ZuLanguage&) { relocalize(); });
}

// Only an exception brings up a popup; a result that holds plain false passes without a message.
void showFailure(const Validation<bool>& used) {
    if (used.hasException())
        ConfirmationPopupUIPanel::instance().showException(used.exception());
}

/// The stacks of one kind as the items of their class, in the order that `key` gives.
template <class Item, class Key>
SeqPtr<std::shared_ptr<const Item>> stacksOf(StackableType type, Key key) {
    // The cast gives null for a stack of another class and the key function dereferences its item,
    // so the map for `type` must hold nothing but `Item` stacks.
    return InventoryController::instance().getStackableMap(type)->values() |
           ZuEngine::map([](const StackablePtr& stack) { return std::dynamic_pointer_cast<const Item>(stack); }) |
           sortBy([key](const std::shared_ptr<const Item>& item) { return key(*item); });
}

}  // namespace

REGISTER_PANEL(ItemInventoryUIPanel, "UI/ItemInventory/item_inventory_panel");

// Rows

Panel::BoostInventoryItemElement::BoostInventoryItemElement(int amount, std::shared_ptr<BoostItemElement> card)
    : item(attach<SubUIElement<BoostItemElement>>("item", std::move(card))) {
    // An amount of 3 reads "x3". The amount is taken once, when the row is built.
    setProperty("amount", formatText("x{0}", amount));
}

Panel::BoostInventoryItemElement::BoostInventoryItemElement(const BoostItem& boost)
    : BoostInventoryItemElement(boost.amount, std::make_shared<BoostItemElement>(boost)) {
    // The handler copies the two values that name the boost, so a later tap doesn't depend on the
    // `boost` reference, which is only good during construction.
    setLeftClick([multiplier = boost.multiplier, duration = boost.duration] {
        showFailure(InventoryController::instance().useBoost(multiplier, duration));
    });
}

Panel::BoostInventoryItemElement::BoostInventoryItemElement(const InstantCashItem& cash)
    : BoostInventoryItemElement(cash.amount, std::make_shared<BoostItemElement>(cash)) {
    setLeftClick([duration = cash.duration] { showFailure(InventoryController::instance().useInstantCash(duration)); });
}

Panel::SoulInventoryItemElement::SoulInventoryItemElement(const AgentSoulItem& item)
    : SubUIElement(std::make_shared<SoulItemElement>(item)) {
    setProperty("amount", formatText("x{0}", item.amount));
    // General souls of every rarity share one picture, and an agent's face is not its name: the tile says whose it is.
    const auto* specific = dynamic_cast<const SpecificAgentSoulItem*>(&item);
    const SoulType type = item.soulType();
    // The number means different things by kind: an agent's own soul with index 7 is looked up as
    // (type, 7), while a general soul of display rarity 2 is looked up as (type, 2).
    const int index = specific ? specific->index : item.displayRarity();
    const auto name = [this, type, index] {
        setProperty("name", LocalizationResolver::localizeAgentSoul(type, index));
    };
    name();
    languageReg = onLanguageChange(name);
}

Panel::ActiveBoostItemElement::ActiveBoostItemElement(const BoostRecordPtr& record)
    : SubUIElement(std::make_shared<BoostItemElement>(*record)) {
    // A permanent record is built without an expiry time, so the type is checked before
    // expiryTime() is asked for. A record that isn't active starts no countdown either.
    if (record->boostType != BoostType::Permanent && record->active)
        timer.showUntil(record->expiryTime());
    localize(record->boostType);
    languageReg = onLanguageChange([this, type = record->boostType] { localize(type); });
}

// A type without a title here throws, while the overview line for such a type just shows an empty
// value. A new BoostType needs a case in both.
void Panel::ActiveBoostItemElement::localize(BoostType type) {
    std::string key;
    switch (type) {
    case BoostType::Permanent: key = "ItemInventoryUI_ActivatedPermanentBoost"; break;
    case BoostType::AdBoost: key = "ItemInventoryUI_ActivatedAdBoost"; break;
    case BoostType::Normal: key = "ItemInventoryUI_ActivatedBoost"; break;
    default: throw ArgumentOutOfRangeException("type");
    }
    content()->setProperty("title", localized(key));
}

Panel::BoostOverviewItem::BoostOverviewItem(const BoostRecordPtr& record) : DeadlineTimer(AlwaysShown{}) {
    if (record->boostType == BoostType::Permanent)
        reset();
    else
        showUntil(record->expiryTime());
    setProperty(BinderProperty::state, toText(record->boostType));
    localize(record->boostType, record->multiplier);
    languageReg = onLanguageChange(
        [this, type = record->boostType, multiplier = record->multiplier] { localize(type, multiplier); });
}

// Runs at construction and on every language change, so it takes plain values and needs no record.
// A permanent boost has no deadline, so its timer property gets translated text, which has to be
// renewed along with the value.
void Panel::BoostOverviewItem::localize(BoostType type, int multiplier) {
    switch (type) {
    case BoostType::Normal:
        setProperty("value", formatText(localized("ItemInventoryUI_Overview_ActivatedBoost"), multiplier));
        break;
    case BoostType::AdBoost: setProperty("value", localized("ItemInventoryUI_Overview_ActivatedAdBoost")); break;
    case BoostType::Permanent:
        setProperty("value", formatText(localized("ItemInventoryUI_Overview_ActivatedPermanentBoost"), multiplier));
        setProperty("timer", localized("ItemInventoryUI_Overview_Permanent"));
        break;
    default: setProperty("value", std::string());
    }
}

// The panel

ItemInventoryUIPanel& ItemInventoryUIPanel::instance() {
    // Created on the first call and never deleted, so references to the panel stay good through
    // program exit.
    static auto& panel = *new ItemInventoryUIPanel;
    return panel;
}

ItemInventoryUIPanel::ItemInventoryUIPanel()
    : activeBoostList(activeBoostState.attach<UISequence<ActiveBoostItemElement>>()),
      boostItemList(attach<UISequence<BoostInventoryItemElement>>("Boosts, InstantCash")),
      soulItemList(attach<UISequence<SoulInventoryItemElement>>("Souls")),
      overviewList(attach<UISequence<BoostOverviewItem>>("overviewList")) {
    attach<ButtonElement>("cancelButton", [] { ItemInventoryState::instance().close(); });
    backButton.setLeftClick([this] { onClickBackButton(); });
    overviewButton.setLeftClick([this] { onClickOverviewButton(); });
    boostsButton.setLeftClick([this] { goToState(UIState::Boosts); });
    instantCashButton.setLeftClick([this] { goToState(UIState::InstantCash); });
    soulsButton.setLeftClick([this] { goToState(UIState::Souls); });

    // The tuple compares multipliers first and looks at durations only between equal ones: (2,
    // 600) ranks below (3, 30), but above (2, 60).
    boostUISeq = stacksOf<BoostItem>(StackableType::Boost,
                                     [](const BoostItem& item) { return std::tuple(item.multiplier, item.duration); }) |
                 ZuEngine::map([](const std::shared_ptr<const BoostItem>& item) {
                     return std::make_shared<BoostInventoryItemElement>(*item);
                 });
    instantCashUISeq = stacksOf<InstantCashItem>(StackableType::InstantCash,
                                                 [](const InstantCashItem& item) { return item.duration; }) |
                       ZuEngine::map([](const std::shared_ptr<const InstantCashItem>& item) {
                           return std::make_shared<BoostInventoryItemElement>(*item);
                       });
    // Comparing the soul type first keeps souls of one type together; the id settles the order
    // within a type.
    soulUISeq =
        stacksOf<AgentSoulItem>(StackableType::AgentSoul,
                                [](const AgentSoulItem& item) { return std::tuple(item.soulType(), item.id); }) |
        ZuEngine::map([](const std::shared_ptr<const AgentSoulItem>& item) {
            return std::make_shared<SoulInventoryItemElement>(*item);
        });
    // The soul list keeps this sequence for good. The boost list is shared with instant cash, so
    // goToState replaces its sequence on each visit to either tab.
    soulItemList.setSequence(soulUISeq);
    boostItemList.setSequence(boostUISeq);

    const SeqPtr<BoostRecordPtr> running = runningBoosts();
    activeBoostList.setSequence(running | ZuEngine::map([](const BoostRecordPtr& record) {
                                    return std::make_shared<ActiveBoostItemElement>(record);
                                }));
    // Reversed, the overview starts with the permanent boost, which runningBoosts puts last: cards
    // in the order A, B, permanent become lines in the order permanent, B, A.
    overviewList.setSequence(running | inverse() | ZuEngine::map([](const BoostRecordPtr& record) {
                                 return std::make_shared<BoostOverviewItem>(record);
                             }));
    anyBoostRunning = running | any();
    // Matches the inactive state that activeBoostState is attached with, so both start out as if
    // no boost were running.
    overviewButton.setEnabled(false);
    runningReg = anyBoostRunning->registerNewValue([this](int, bool runs, bool) {
        activeBoostState.setCurrentState(runs ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        overviewButton.setEnabled(runs);
    });
}

// Turns the shop's multiplier into a record so that it can share the rows of timed boosts. A
// multiplier of 1 changes nothing and is filtered out; a 2 becomes one active permanent record. No
// expiry is set on it, so readers must check boostType before using expiryTime().
SeqPtr<BoostRecordPtr> ItemInventoryUIPanel::runningBoosts() {
    // What the shop has bought for good runs too, without an end.
    const SeqPtr<BoostRecordPtr> permanent = ShopController::instance().foreverIncomeMultiplier() |
                                             filterBy([](int multiplier) { return multiplier > 1; }) |
                                             ZuEngine::map([](int multiplier) {
                                                 auto record = std::make_shared<BoostMultiplierRecord>();
                                                 record->multiplier = multiplier;
                                                 record->boostType = BoostType::Permanent;
                                                 record->active = true;
                                                 return BoostRecordPtr(std::move(record));
                                             });
    return BoostController::instance().activeBoostSeq() | join(permanent);
}

void ItemInventoryUIPanel::goToState(UIState nextState) {
    // Ends the watch on the previous tab's rows. Otherwise a change in them could switch the empty
    // icon on over the overview, which sets up no watch of its own.
    emptyReg = nullptr;
    switch (nextState) {
    case UIState::Boosts:
        stateSelector.select(boostsButton);
        boostItemList.setSequence(boostUISeq);
        watchEmptiness(widenedTo<std::shared_ptr<UIElement>>(boostUISeq));
        break;
    case UIState::InstantCash:
        stateSelector.select(instantCashButton);
        boostItemList.setSequence(instantCashUISeq);
        watchEmptiness(widenedTo<std::shared_ptr<UIElement>>(instantCashUISeq));
        break;
    case UIState::Souls:
        stateSelector.select(soulsButton);
        watchEmptiness(widenedTo<std::shared_ptr<UIElement>>(soulUISeq));
        break;
    case UIState::Overview:
        stateSelector.clear();
        emptyIcon.setEnabled(false);
        break;
    default: throw ArgumentOutOfRangeException("nextState");
    }
    emptyIcon.setCurrentState(nextState);
    state.setCurrentState(nextState);
    // The overview isn't remembered: going from Souls to the overview and closing there makes the
    // next plain opening start at Souls.
    if (nextState != UIState::Overview)
        lastTab = nextState;
    scrollRect.scrollToTop();
}

void ItemInventoryUIPanel::watchEmptiness(const SeqPtr<std::shared_ptr<UIElement>>& rows) {
    // The callback is registered on `rows` itself, so it holds the sequence weakly rather than
    // keeping it alive. If the sequence is gone, the icon stays as it was.
    const auto show = [this, rows = std::weak_ptr(rows)] {
        if (const auto watched = rows.lock())
            emptyIcon.setEnabled(watched->Count() == 0);
    };
    // Sets the icon for the rows as they are now, since a tab that is already empty may see no
    // change to report.
    show();
    emptyReg = rows->onAnyChange(show);
}

void ItemInventoryUIPanel::onClickOverviewButton() {
    goToState(UIState::Overview);
    backButton.setEnabled(true);
}

// Leads to Boosts whichever tab the overview was opened from, and goToState then records Boosts as
// the last tab.
void ItemInventoryUIPanel::onClickBackButton() {
    goToState(UIState::Boosts);
    backButton.setEnabled(false);
}

bool ItemInventoryUIPanel::goBackAPage() {
    // Opened at the overview from the top bar, it has no arrow: there the back key closes the satchel.
    if (currentState() != UIState::Overview || !backButton.enabled())
        return false;
    onClickBackButton();
    return true;
}

void ItemInventoryUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    // A null or different parameter makes the cast give null, and the panel opens on the last tab.
    if (const auto* asked = dynamic_cast<const ItemInventoryState::Param*>(param.get()))
        goToState(asked->state);
    else
        goToState(lastTab);
    // goToState leaves the arrow alone, so one left over from an earlier visit is turned off here,
    // even when the panel opens directly at the overview.
    backButton.setEnabled(false);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

void ItemInventoryUIPanel::onHideAnimationEnd() {
    // Only the button selection is cleared. The state and lastTab stay, and goToState selects a
    // button again when a tab is next entered.
    stateSelector.clear();
}

}  // namespace Kestin::Orvale
