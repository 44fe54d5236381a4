#include "game/persistence/save/screens/ConfirmOverwriteSavePopupUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

/// The amount and, after it, what the timer format of seconds makes of nothing.
std::string amountText(const std::string& amount) {
    const std::string seconds = formatText(LocalizationInfoManager::instance().getTimerFormatString("Ss"), "");
    return formatText("{0}/{1})", amount, seconds);
}

}  // namespace

REGISTER_PANEL(ConfirmOverwriteSavePopupUIPanel, "UI/Popup/confirm_overwrite_save_popup_panel");

void ConfirmOverwriteSavePopupUIPanel::PlayerProgressElement::show(const StatisticDisplay& display,
                                                                     bool awakenUnlocked) {
    setProperty("timestamp", display.TimeStamp);
    setProperty("dragon", display.AgentCount);
    setProperty("floorLv", display.UnlockedWorldCount);
    setProperty("hardAmount", display.Hard);
    setProperty("soft0Amount", amountText(display.Soft0));
    soft1.setEnabled(awakenUnlocked);
    if (awakenUnlocked)
        soft1.setProperty("soft1Amount", amountText(display.Soft1));
}

ConfirmOverwriteSavePopupUIPanel& ConfirmOverwriteSavePopupUIPanel::instance() {
    static auto& panel = *new ConfirmOverwriteSavePopupUIPanel;
    return panel;
}

ConfirmOverwriteSavePopupUIPanel::ConfirmOverwriteSavePopupUIPanel() {
    closeButton.setLeftClick([this] { onClickCancel(); });
    cleanUp();
    setEnabled(false);
}

bool ConfirmOverwriteSavePopupUIPanel::isAwakenUnlocked() {
    if (InventoryController::instance().getCharacterAwakenGroup(CharacterType::Agent, false)->at(1)->Count() > 0)
        return true;
    for (const auto& [mapID, world] : *UserProfileController::instance().worldRecordMap()) {
        const WorldInfo* info = WorldInfoManager::instance().tryGetValue(mapID);
        if (world->unlocked && info && info->awaken == 1)
            return true;
    }
    return false;
}

Future<ConfirmOverwriteResponse> ConfirmOverwriteSavePopupUIPanel::inquire(const StatisticDisplay& cloudRecord,
                                                                            const StatisticDisplay& localRecord) {
    const bool awakenUnlocked = isAwakenUnlocked();
    cloud.show(cloudRecord, awakenUnlocked);
    local.show(localRecord, awakenUnlocked);
    if (promise)
        answer(ConfirmOverwriteResponse::Cancel);  // a question that nobody answered
    const Future<ConfirmOverwriteResponse> asked = promise.emplace().future();
    showPanel();
    return asked;
}

void ConfirmOverwriteSavePopupUIPanel::hidePanel() {
    cleanUp();
    AnimatedPopupUIPanelElement::hidePanel();
}

void ConfirmOverwriteSavePopupUIPanel::cleanUp() {
    if (promise)
        answer(ConfirmOverwriteResponse::Cancel);
    confirmButton.setCurrentState(ActiveInactiveState::inactive);
    confirmButton.setInteractable(false);
    setSelectableButton(cloudSaveButton, false);
    setSelectableButton(localSaveButton, false);
    selectedSave = ConfirmOverwriteResponse::Cancel;
}

void ConfirmOverwriteSavePopupUIPanel::answer(ConfirmOverwriteResponse response) {
    // Whoever hears the answer may ask again at once.
    if (auto asked = std::exchange(promise, std::nullopt))
        asked->resolve(response);
}

void ConfirmOverwriteSavePopupUIPanel::setSelectableButton(SideButton& button, bool selected) {
    button.setCurrentState(selected ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    button.setInteractable(!selected);
}

void ConfirmOverwriteSavePopupUIPanel::selectCloudSave() {
    setSelectableButton(cloudSaveButton, true);
    setSelectableButton(localSaveButton, false);
    enableConfirmbutton();
    selectedSave = ConfirmOverwriteResponse::Cloud;
}

void ConfirmOverwriteSavePopupUIPanel::selectLocalSave() {
    setSelectableButton(cloudSaveButton, false);
    setSelectableButton(localSaveButton, true);
    enableConfirmbutton();
    selectedSave = ConfirmOverwriteResponse::Local;
}

void ConfirmOverwriteSavePopupUIPanel::enableConfirmbutton() {
    if (confirmButton.interactable())
        return;
    confirmButton.setCurrentState(ActiveInactiveState::active);
    confirmButton.setInteractable(true);
}

void ConfirmOverwriteSavePopupUIPanel::onClickConfirm() {
    if (!confirmButton.interactable())
        return;
    auto asked = std::exchange(promise, std::nullopt);
    const ConfirmOverwriteResponse chosen = selectedSave;
    hidePanel();
    if (asked)
        asked->resolve(chosen);
}

void ConfirmOverwriteSavePopupUIPanel::onClickCancel() {
    ConfirmationPopupUIPanel::instance()
        .inquire("Message_ConfirmNotOverwrite", "Yes", ConfirmationType::Error)
        .onSuccess(whileAlive([this](ConfirmationResponse response) {
            if (response != ConfirmationResponse::Confirm || !promise)
                return;
            auto asked = std::exchange(promise, std::nullopt);
            hidePanel();
            asked->resolve(ConfirmOverwriteResponse::Cancel);
        }));
}

}  // namespace Kestin::Orvale
