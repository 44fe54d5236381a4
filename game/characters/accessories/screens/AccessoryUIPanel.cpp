/*
 * Shows one slot's accessories at a time and lets the player wear one. Choosing a tab calls
 * selectCategory, which rebuilds the rows and puts the worn accessory in the display; tapping a
 * row selects it and shows that one instead. Wearing goes through AccessoryController, and each
 * row watches its slot there, so the rows restate themselves when the worn id changes. hidePanel
 * clears both selections, and the next showing starts from the elevator tab.
 */
#include "game/characters/accessories/screens/AccessoryUIPanel.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/accessories/screens/AccessoryState.h"
#include "game/config/tables/AccessoryInfo.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/ui/lists/UISequence.h"

#include <tuple>

namespace Kestin::Orvale {

namespace {

using Panel = AccessoryUIPanel;

constexpr char activeTween[] = "active";
constexpr char activateTween[] = "activate";

}  // namespace

REGISTER_PANEL(AccessoryUIPanel, "UI/Accessory/accessory_panel");

Panel::AccessoryTabButton::AccessoryTabButton() {
    // Starting the finished tween again is what makes the loop.
    tween.setTweenFinishCallback([this](const std::string& finished) { tween.startTween(finished); });
}

void Panel::AccessoryTabButton::setIsSelected(bool selected) {
    SelectToggleButtonElement::setIsSelected(selected);
    if (selected)
        tween.startTween(activeTween);
    else
        tween.resetTween(activeTween);
}

Panel::AccessorySelectionItemElement::AccessorySelectionItemElement(AccessoryPtr accessory)
    : item(std::move(accessory)) {
    updateItem();
    attach<ButtonElement>("activateButton", [this] { activate(); });
    setDoubleClick([this] {
        if (selectedBeforeTap && isSelected())
            activate();
    });
    // A change of the slot's id reaches all rows of the category, so the one worn before drops
    // back to unlocked while the new one turns activated.
    activeWeaponReg = AccessoryController::instance().activeAccessoryMap()->monitorNewValue(
        item->type(), [this](const std::string&) { updateItem(); });
}

void Panel::AccessorySelectionItemElement::updateItem() {
    if (item->isLocked()) {
        display.setContent(nullptr);
        // Locked rows have to stay out of reach of taps, since setIsSelected would overwrite the
        // locked state.
        setProperty(BinderProperty::interactable, false);
        setCurrentState(AccessoriesItemState::locked);
        return;
    }
    display.setContent(std::make_shared<AccessoryItemElement>(*item));
    const bool active = item->isActive();
    setProperty(BinderProperty::interactable, !active);
    setCurrentState(active ? AccessoriesItemState::activated : AccessoriesItemState::unlocked);
}

void Panel::AccessorySelectionItemElement::activate() {
    tween.startTween(activateTween);
    // No state is set here: the slot's change comes back through activeWeaponReg to updateItem.
    AccessoryController::instance().setActiveAccessory(item->type(), item->id);
}

void Panel::AccessorySelectionItemElement::setIsSelected(bool selected) {
    // A row just worn can still be the selector's current one. When the selection moves on, this
    // test keeps it activated instead of turning it to unlocked.
    if (currentState() != AccessoriesItemState::activated)
        setCurrentState(selected ? AccessoriesItemState::selected : AccessoriesItemState::unlocked);
}

AccessoryUIPanel& AccessoryUIPanel::instance() {
    static auto& panel = *new AccessoryUIPanel;
    return panel;
}

AccessoryUIPanel::AccessoryUIPanel()
    : accessoryList(attach<UISequence<AccessorySelectionItemElement>>("accessoryList")) {
    setEnabled(false);
    attach<ButtonElement>("cancelButton", [] { AccessoryState::instance().physicalBackButton(); });
    for (const AccessoryType type : enumValues<AccessoryType>()) {
        auto& tab = attach<AccessoryTabButton>(toText(type));
        tab.setLeftClick([this, type, &tab] {
            if (tabSelector.select(tab))
                selectCategory(type);
        });
        tabs.emplace(type, &tab);
    }
}

void AccessoryUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    if (tabSelector.select(*tabs.at(AccessoryType::Elevator)))
        selectCategory(AccessoryType::Elevator);
    NotifyController::instance().setNotifier(NotifierID::ACCESSORY, false);
}

void AccessoryUIPanel::hidePanel() {
    accessorySelector.clear();
    tabSelector.clear();
    AnimatedUIPanelElement::hidePanel();
}

void AccessoryUIPanel::selectCategory(AccessoryType type) {
    using Row = std::shared_ptr<AccessorySelectionItemElement>;
    // The old rows are about to be replaced, so the selection lets go of them first.
    accessorySelector.clear();
    accessoryType.setCurrentState(type);

    const auto ofSlot = AccessoryController::instance().accessoriesGroup()->at(type);
    // Sorts the group afresh with tier ahead of multiplier: an obtained tier 3 at x1.2 precedes an
    // obtained tier 2 at x1.5, the reverse of the group's own order.
    accessoryList.setSequence(
        ofSlot | sortBy([](const AccessoryPtr& item) { return std::tuple(!item->isLocked(), item->tier()); }, false) |
        ZuEngine::map([this](const AccessoryPtr& item) {
            auto row = std::make_shared<AccessorySelectionItemElement>(item);
            // A strong pointer here would have the row own itself through its handler and never be
            // freed.
            row->setLeftClick([this, row = std::weak_ptr(row)] {
                const Row clicked = row.lock();
                if (!clicked)
                    return;
                // Has to run before select, which turns the row to selected and would make a first
                // tap look like a repeated one.
                clicked->noteTap();
                if (accessorySelector.select(clicked))
                    setDisplayInfo(*clicked->accessory());
            });
            return row;
        }));
    // The display starts with the worn accessory although no row is selected yet.
    setDisplayInfo(*AccessoryController::instance().getActiveAccessory(type));
}

void AccessoryUIPanel::setDisplayInfo(const AccessoryItem& item) {
    selectedItem.setContent(std::make_shared<AccessoryItemElement>(item));
    selectedItem.setProperty("name", item.info().name);
    selectedItem.setProperty("tier", item.tier());
    selectedItem.setProperty("level", item.level);
    bonusLine.setEnabled(item.givesBonus());
    bonusLine.setProperty("multiplier", item.multiplierText());
    noBonusLine.setEnabled(!item.givesBonus());
    // Below the top level, the description of an item without a bonus quotes the next level's
    // multiplier, and this line names that level: 2 for an item at level 1.
    noBonusLine.setProperty("level", item.level + 1);
    selectedItem.setProperty("description", item.description());
}

}  // namespace Kestin::Orvale
