/*
 * Lets the player page through the chest tiers, open a chest and see what came out.
 * onClickOpenChest obtains the rewards and fills the result list before any opening animation
 * starts. The chest's open tween then leads to onOpenChestTweenEnd, the end of the list's
 * animation to onResultAnimationEnd, and a last tap to onResetClicked, which hides the result and
 * selects the tier again. blockButton is enabled throughout, and its handler is replaced at each
 * stage: finish the opening, skip the list's animation, close the result.
 */
#include "game/characters/chests/screens/ChestUIPanel.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/accessories/screens/AccessoryItemElement.h"
#include "game/characters/chests/screens/ChestInformationPopupUIPanel.h"
#include "game/characters/chests/screens/ChestState.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/UISequence.h"

#include <ranges>

namespace Kestin::Orvale {

namespace {

using Panel = ChestUIPanel;

constexpr char selectedTween[] = "selected";
// Names a tween both on the panel and on the chest. onClickOpenChest starts the two together, but
// each is reset separately.
constexpr char openTween[] = "open";
constexpr char hideTween[] = "hide";

}  // namespace

REGISTER_PANEL(ChestUIPanel, "UI/Chest/chest_panel");

// One tier

Panel::ChestElement::ChestElement(ChestTier tier, std::function<void()> onOpenChestTweenEnd)
    : StateControl(ActiveInactiveState::inactive), onOpenChestTweenEnd(std::move(onOpenChestTweenEnd)) {
    chest.setCurrentState(tier);
    tween.spliceInto(*this);
    tween.spliceInto(chest);
    tween.setTweenFinishCallback([this](const std::string& tweenId) { onTweenFinish(tweenId); });

    // Made before the save is loaded, so the load's additions tell it what is held.
    const std::string stack = ChestItem::genKey(tier);
    stackReg = InventoryController::instance()
                   .getStackableMap(StackableType::Chest)
                   ->onAnyChange([this, stack](const std::string& id, const StackablePtr& held, const StackablePtr&) {
                       // The callback hears of changes to other chest stacks too, and those say
                       // nothing about this tier.
                       if (id != stack)
                           return;
                       // A missing stack and an empty one both mean none. Gaining a chest only
                       // sets the flag; the sway begins with the next setIsSelected.
                       hasChest_ = held && held->amount >= 1;
                       if (!hasChest_)
                           tween.resetTween(selectedTween);
                   });
}

void Panel::ChestElement::setIsSelected(bool selected) {
    isSelected_ = selected;
    if (!selected) {
        tween.resetTween(selectedTween);
        return;
    }
    // Closes the chest again after finishOpening has left it active.
    setCurrentState(ActiveInactiveState::inactive);
    if (hasChest_)
        tween.startTween(selectedTween);
}

void Panel::ChestElement::startOpening() {
    opening = true;
    tween.resetTween(selectedTween);
    tween.startTween(openTween);
}

void Panel::ChestElement::finishOpening() {
    // Reached from the tween's end and from a tap on blockButton. The flag lets the first one
    // through and turns the other away, so the result is brought up once per opening.
    if (!std::exchange(opening, false))
        return;
    setCurrentState(ActiveInactiveState::active);
    tween.resetTween(openTween);
    onOpenChestTweenEnd();
}

void Panel::ChestElement::resetOpening() {
    // With the flag down, a late end of the tween can no longer bring up the result.
    opening = false;
    tween.resetTween(openTween);
}

void Panel::ChestElement::onTweenFinish(const std::string& tweenId) {
    if (tweenId == openTween)
        finishOpening();
    else if (tweenId == selectedTween && isSelected_ && hasChest_)
        tween.startTween(tweenId);  // it sways for as long as it is chosen
}

// One drawn accessory

Panel::OpenChestAccessoryElement::OpenChestAccessoryElement(const AccessoryReward& reward) {
    // The record is expected to include the drawn copies already, and the arrow below depends on
    // that: with 3 held, 4 needed and 2 drawn, 1 is left over, fewer than came. With 1 held
    // instead, 3 remain and no arrow shows.
    const AccessoryPtr owned = AccessoryController::instance().accessoryMap()->at(reward.id);
    auto card = std::make_shared<AccessoryItemElement>(*owned);
    card->setMultiplierEnable(false);
    setContent(std::move(card));

    setProperty("count", formatText("x{0}", reward.amount));
    setProperty("name", reward.title());
    auto& twice = attach<StateControl<int>>("multiple2", owned->tier());
    auto& thrice = attach<StateControl<int>>("multiple3", owned->tier());
    // Three copies or more enable both marks, two copies only the first.
    twice.setEnabled(reward.amount > 1);
    thrice.setEnabled(reward.amount > 2);
    // The copies went into a new level when fewer are left over than came.
    attach<AutoPlayTweenElement>("arrow", "loop", true).setEnabled(owned->amount < reward.amount);
    attach<AutoPlayTweenElement>({}, "activate", false);
}

// The screen

ChestUIPanel& ChestUIPanel::instance() {
    static auto& panel = *new ChestUIPanel;
    return panel;
}

ChestUIPanel::ChestUIPanel()
    : chestList(attach<UISequence<ChestElement>>()),
      accessoryList(result.attach<UISequence<OpenChestAccessoryElement>>("accessoryList")),
      resultTweenList(accessoryList.attach<PositionTweenedListElement>()) {
    setEnabled(false);
    cancelButton.setLeftClick([] { ChestState::instance().physicalBackButton(); });
    openButton.setLeftClick([this] { onClickOpenChest(); });
    attach<ButtonElement>("infoButton", [this] { ChestInformationPopupUIPanel::instance().inquire(currentTier); });
    result.setEnabled(false);
    result.setTweenFinishCallback([this](const std::string& tweenId) { onResultTweenFinish(tweenId); });
    result.attach<AutoPlayTweenElement>("shine1", "shine1", true);
    result.attach<AutoPlayTweenElement>("shine2", "shine2", true);
    resultTweenList.setFinishCallback([this](const std::string&) { onResultAnimationEnd(); });
    // Off while the player browses; an opening turns it on and selectChest turns it off.
    blockButton.setEnabled(false);

    std::vector<std::shared_ptr<ChestElement>> tiers;
    for (const ChestTier tier : enumValues<ChestTier>())
        tiers.push_back(std::make_shared<ChestElement>(tier, [this] { onOpenChestTweenEnd(); }));
    chestList.setSequence(tiers);
    chestPage.setPageChangeCallback([this](int page) {
        // Pages follow the order of the enum, so a page number is an index into its values. The
        // current tier is skipped, so coming back to its page does not select it twice.
        const auto& all = enumValues<ChestTier>();
        if (page < 0 || page >= std::ssize(all) || all[page] == currentTier)
            return;
        if (chestSelector.select(elementOf(all[page])))
            selectChest(all[page]);
    });
}

std::shared_ptr<Panel::ChestElement> ChestUIPanel::elementOf(ChestTier tier) const {
    for (const auto& element : chestList)
        if (element->tier() == tier)
            return element;
    // The constructor lists an element for every tier, so a miss means that the list no longer
    // matches the enum.
    throw KeyNotFoundException(toText(tier));
}

void ChestUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    const auto& inventory = InventoryController::instance();
    ChestTier shown = ChestTier::Normal;
    // Goes from the last tier down and stops at the first one held. Normal is left out because it
    // is the fallback, whether or not any is held.
    for (const ChestTier tier : enumValues<ChestTier>() | std::views::reverse)
        if (tier != ChestTier::Normal && inventory.getStackableAmount(ChestItem::genKey(tier)) >= 1) {
            shown = tier;
            break;
        }
    chestPage.setToPage(static_cast<int>(shown));
    chestSelector.select(elementOf(shown));
    // Runs whatever select reports, because the held count may have changed since the last
    // showing.
    selectChest(shown);
    NotifyController::instance().setNotifier(NotifierID::CHEST, false);
}

void ChestUIPanel::hidePanel() {
    // Has to come before clear, after which the selector has no current chest to reset.
    if (const auto selected = chestSelector.getCurrent())
        selected->resetOpening();
    chestSelector.clear();
    AnimatedUIPanelElement::hidePanel();
}

void ChestUIPanel::selectChest(ChestTier tier) {
    currentTier = tier;
    setProperty("title", LocalizationResolver::chestName(tier));
    const int held = InventoryController::instance().getStackableAmount(ChestItem::genKey(tier));
    // How many the player has to open; none at all is said in words rather than as a bare 0.
    openButton.setProperty("count", held > 0 ? Value(LocalizedText("ChestUI_Held", held))
                                             : Value(LocalizationKey("ChestUI_NoneHeld")));
    openButton.setCurrentState(held > 0 ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    openButton.setProperty(BinderProperty::interactable, held > 0);
    // This also runs after an opening, where it brings the panel back from its open tween and lets
    // taps through again.
    tween.resetTween(openTween);
    blockButton.setEnabled(false);
}

void ChestUIPanel::onClickOpenChest() {
    const auto opened = InventoryController::instance().openChest(currentTier);
    // No animation has started and no row has been replaced yet, so a failure needs only the
    // popup.
    if (opened.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(opened.exception());
        return;
    }
    std::vector<std::shared_ptr<OpenChestAccessoryElement>> rows;
    for (const auto& reward : opened.value())
        rows.push_back(std::make_shared<OpenChestAccessoryElement>(*reward));
    // Filled before the result is enabled; onOpenChestTweenEnd reveals it.
    accessoryList.setSequence(rows);

    const auto selected = chestSelector.getCurrent();
    blockButton.setEnabled(true);
    // Held weakly, so the button's handler does not keep the chest element alive.
    blockButton.setLeftClick([selected = std::weak_ptr(selected)] {
        if (const auto chest = selected.lock())
            chest->finishOpening();
    });
    tween.startTween(openTween);
    if (selected)
        selected->startOpening();
}

void ChestUIPanel::onOpenChestTweenEnd() {
    result.setEnabled(true);
    // From here a tap no longer concerns the chest but cuts short the list's animation.
    blockButton.setLeftClick([this] { resultTweenList.skipAnimation("skip"); });
}

void ChestUIPanel::onResultAnimationEnd() {
    blockButton.setLeftClick([this] { onResetClicked(); });
}

void ChestUIPanel::onResetClicked() {
    // With no handler left, further taps cannot start the hide tween again.
    blockButton.setLeftClick(nullptr);
    result.startTween(hideTween);
    // Clearing first makes the same tier a new selection, so that setIsSelected runs, closes the
    // chest and starts the sway again if another one is held.
    chestSelector.clear();
    chestSelector.select(elementOf(currentTier));
    selectChest(currentTier);
}

void ChestUIPanel::onResultTweenFinish(const std::string& tweenId) {
    if (tweenId != hideTween)
        return;
    // The rows stay until the hide tween is over, since they are still on screen during it.
    // Resetting the tween readies the result for the next opening.
    accessoryList.clearSequence();
    result.setEnabled(false);
    result.resetTween(hideTween);
}

}  // namespace Kestin::Orvale
