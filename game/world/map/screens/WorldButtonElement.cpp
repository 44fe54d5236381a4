/*
 * Keeps one world's map button in step with what changes around it: the world's record, the price
 * against what the player holds, the unlocked awaken level, the current world and the language.
 * The constructor hooks each of these to a small update method, and after construction those
 * methods alone choose between locked, inactive and active. Taps go the other way, into the
 * profile or the game's states, and set no state on the button themselves.
 */
#include "game/world/map/screens/WorldButtonElement.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/battle/BattleCleanUpState.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/screens/IdleSummaryState.h"
#include "game/flow/states/screens/WorldMapState.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

namespace {

UserProfileController& profile() {
    return UserProfileController::instance();
}

}  // namespace

// The reference to `info` is kept and read again on every tap and update, so that row must outlive
// the button. The watches capture `this`; the class declares them after the elements, so they are
// destroyed first.
WorldButtonElement::WorldButtonElement(const WorldInfo& info, UIElement& mapSelectable) : info_(info) {
    setCurrentState(ActiveInactiveLockedState::locked);
    activeButton.setCurrentState(info.currency);
    savings.setCurrentState(info.currency);
    activeButton.setLeftClick([this] { onClickWorld(); });
    mapSelectable.spliceInto(activeButton);
    inactiveButton.setLeftClick([this] { onClickUnlock(); });
    inactiveButton.attach<NotifierElement>("notifier", NotifierID::getWorldNotifierID(info.worldID));

    onLocalizationReg = LanguageManager::instance().registerOnLanguageChange([this](const auto&...) { showName(); });
    showName();
    onWorldUpdatedReg = profile().worldRecordMap()->monitor(
        info.worldID, [this] { updateRecord(profile().worldRecordMap()->getOrDefault(info_.worldID)); });
    updateCostEnough(CostHandler::hasEnough(info.getUnlockCost()));
    onCostEnoughReg = CostHandler::registerCostEnoughChange(
        info.getUnlockCost(), [this](const CostPtr&, bool enough) { updateCostEnough(enough); });
    onAwakenUnlockReg = GalleryController::instance().unlockedAwakenVar().explicitHandle(
        [this](int unlockedAwaken) { onUnlockedAwakenChanged(unlockedAwaken); });
    // A change of current world concerns the button being left as much as the one being entered:
    // the first swaps the current-world label for its savings, the second does the reverse.
    onMapChangeReg = profile().mapIDVar().explicitHandle(
        [this](const std::string&) { updateRecord(profile().getWorldRecord(info_.worldID)); });
}

bool WorldButtonElement::isCurrentWorld() const {
    return profile().mapID() == info_.worldID;
}

void WorldButtonElement::showName() {
    nameText.setText(info_.displayName.localized());
    // A world that costs nothing says so, rather than asking for a bare 0.
    const CostPtr& cost = info_.getUnlockCost();
    inactiveButton.setProperty(costLabel,
                               cost->isEmpty() ? LocalizationKey("WorldUI_Unlock").localized() : cost->toString());
    // Only the current world's label is a translated word. Elsewhere the same property holds a
    // figure that `showSavings` writes, so it is left alone here.
    if (isCurrentWorld())
        activeButton.setProperty(amountLabel, LocalizationKey("WorldUI_CurrentWorld").localized());
}

void WorldButtonElement::showSavings(const WorldRecordPtr& record) {
    const bool current = isCurrentWorld();
    activeButton.setProperty(amountLabel, current ? LocalizationKey("WorldUI_CurrentWorld").localized()
                                                  : BigIntegerExtension::toDisplayString(record->savedIdleCash));
    // A world that has saved nothing yet shows no figure: a bare 0 under its picture reads as a fault.
    here.setEnabled(current);
    savings.setEnabled(!current && record->savedIdleCash > 0);
    savings.setProperty(amountLabel, BigIntegerExtension::toDisplayString(record->savedIdleCash));
}

void WorldButtonElement::updateRecord(const WorldRecordPtr& record) {
    // Done before the early returns, so the look of the price is refreshed even when there is no
    // record or the world is not unlocked.
    updateCostEnough(CostHandler::hasEnough(info_.getUnlockCost()));
    if (!record) {
        setCurrentState(ActiveInactiveLockedState::inactive);
        return;
    }
    // A record can exist for a world that is not unlocked; the state then stays as it was.
    if (!record->unlocked)
        return;
    setCurrentState(ActiveInactiveLockedState::active);
    showSavings(record);
}

void WorldButtonElement::updateCostEnough(bool enough) {
    // Greyed when short, but still taking taps: the failed unlock tells the player what is missing.
    inactiveButton.setCurrentState(enough ? ActiveInactiveState::active : ActiveInactiveState::inactive);
}

void WorldButtonElement::onUnlockedAwakenChanged(int unlockedAwaken) {
    // With `awaken` at 1, level 0 gives locked and level 1 gives inactive. A world that is already
    // active keeps that state once the level suffices, as otherwise a rising level would offer it
    // for sale again.
    if (unlockedAwaken < info_.awaken)
        setCurrentState(ActiveInactiveLockedState::locked);
    else if (currentState() != ActiveInactiveLockedState::active)
        setCurrentState(ActiveInactiveLockedState::inactive);
}

void WorldButtonElement::onClickWorld() {
    if (isCurrentWorld()) {
        WorldMapState::instance().backToTower();
        return;
    }
    // `next` is copied into the callback. Nothing here has changed the current world yet, so
    // `mapID` names the world being left: its idle earnings are restarted before the clean-up
    // state is handed the new world.
    WorldMapState::instance().transitionToState([next = info_.worldID] {
        IdleSummaryState::instance().restartIdleEarnings(profile().mapID());
        GameStateMachine::instance().goToState(GameState::BattleCleanUp,
                                               std::make_shared<BattleCleanUpState::Param>(next));
    });
}

void WorldButtonElement::onClickUnlock() {
    // On failure the red dot stays, since the world can still be unlocked. On success only the dot
    // is cleared here; the button turns active when `updateRecord` sees an unlocked record.
    const Validation<bool> unlocked = profile().unlockWorld(info_.worldID);
    if (unlocked.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(unlocked.exception());
        return;
    }
    NotifyController::instance().setNotifier(NotifierID::getWorldNotifierID(info_.worldID), false);
}

bool WorldButtonElement::isSelected() const {
    return isCurrentWorld();
}

void WorldButtonElement::setIsSelected(bool selected) {
    // The current world selects its own button, and must not be announced again from inside that announcement.
    if (selected && !isCurrentWorld())
        profile().setMapID(info_.worldID);
}

}  // namespace Kestin::Orvale
