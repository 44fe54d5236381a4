/*
 * Puts one question at a time about two summaries of progress. `inquire` fills both sides and
 * hands out the future of a fresh promise; picking a side only records it in `selectedSave` and
 * enables the confirm button. The answer is parked in `pendingAnswer` while the popup hides, and
 * `finishHide` then runs `cleanUp`, which resets the buttons and resolves the promise.
 */
#include "game/persistence/save/screens/ConfirmOverwriteSavePopupUIPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>
#include <utility>

namespace Kestin::Orvale {
namespace {

/// The amount held and, in its parenthesis, the rate a second: "1.2k (3.4/s)". The summary closes its parenthesis
/// already, so that is dropped first rather than shown twice.
std::string amountText(std::string amount) {
    if (amount.ends_with(')'))
        amount.pop_back();
    // The number's place in the timer format is filled with nothing, so only the unit text around
    // it is left. With "s" as that text, "1.2k (3.4)" ends as "1.2k (3.4/s)".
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
    dropCloseButton();
    // There is no promise yet, so this only puts the buttons into the state in which nothing is
    // selected.
    cleanUp();
    setEnabled(false);
}

bool ConfirmOverwriteSavePopupUIPanel::isAwakenUnlocked() {
    if (InventoryController::instance().getCharacterAwakenGroup(CharacterType::Agent, false)->at(1)->Count() > 0)
        return true;
    for (const auto& [mapID, world] : *UserProfileController::instance().worldRecordMap()) {
        // A recorded world may have no entry in the config; the null is tested below and such a
        // world does not count.
        const WorldInfo* info = WorldInfoManager::instance().tryGetValue(mapID);
        if (world->unlocked && info && info->awaken == 1)
            return true;
    }
    return false;
}

Future<ConfirmOverwriteResponse> ConfirmOverwriteSavePopupUIPanel::inquire(const StatisticDisplay& cloudRecord,
                                                                           const StatisticDisplay& localRecord) {
    // Settles the earlier question before `emplace` replaces its promise. Its asker gets the
    // answer already parked if the popup was on its way out, and `Cancel` otherwise.
    if (promise)
        cleanUp();  // a question that nobody answered
    const bool awakenUnlocked = isAwakenUnlocked();
    cloud.show(cloudRecord, awakenUnlocked);
    local.show(localRecord, awakenUnlocked);
    const Future<ConfirmOverwriteResponse> asked = promise.emplace().future();
    showPanel();
    return asked;
}

Future<ConfirmOverwriteResponse> ConfirmOverwriteSavePopupUIPanel::inquire(const ProfileData& cloud,
                                                                           const StatisticDisplay& localRecord) {
    // A profile without a summary shows blank texts rather than failing.
    StatisticDisplay cloudRecord = cloud.StatisticDisplay ? *cloud.StatisticDisplay : StatisticDisplay{};
    // A default moment means that the profile carries none; the date text saved in the summary, if
    // there is one, then stays.
    if (cloud.TimeStamp != DateTime())
        cloudRecord.TimeStamp = StatisticController::displayedMoment(cloud.TimeStamp);
    return inquire(cloudRecord, localRecord);
}

// Leaves `pendingAnswer` as it is: called directly it ends in `Cancel`, and called from
// `hideAnswering` it carries the response set there.
void ConfirmOverwriteSavePopupUIPanel::hidePanel() {
    AnimatedPopupUIPanelElement::hidePanel();
}

void ConfirmOverwriteSavePopupUIPanel::hideAnswering(ConfirmOverwriteResponse response) {
    pendingAnswer = response;
    hidePanel();
}

// The qualified calls below go past the override in this class, which would begin the hiding anew.
// `cleanUp` comes last because it resolves the promise, and the listener must find the panel
// already gone.
void ConfirmOverwriteSavePopupUIPanel::finishHide() {
    // The popup stack may have been cleared while the popup was on its way out.
    if (std::ranges::find(popupUIStack(), this) != popupUIStack().end())
        PopupPanelElement::hidePanel();
    else
        UIPanelElement::hidePanel();
    cleanUp();
}

void ConfirmOverwriteSavePopupUIPanel::cleanUp() {
    // The answer is taken out as it is read, so it cannot reach the next question: a parked
    // `Local` gives `Local` once, and after that an empty slot gives `Cancel`.
    const ConfirmOverwriteResponse response =
        std::exchange(pendingAnswer, std::nullopt).value_or(ConfirmOverwriteResponse::Cancel);
    confirmButton.setCurrentState(ActiveInactiveState::inactive);
    confirmButton.setInteractable(false);
    setSelectableButton(cloudSaveButton, false);
    setSelectableButton(localSaveButton, false);
    selectedSave = ConfirmOverwriteResponse::Cancel;
    // `onClickCancel` disables this button while its own question is open, and the popup may be
    // closed or asked again before that one is answered.
    cancelButton.setEnabled(true);
    // Whoever hears the answer may ask again at once.
    if (auto asked = std::exchange(promise, std::nullopt))
        asked->resolve(response);
}

// The selected side cannot be clicked again, while the other stays clickable so that the player
// can change sides.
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
    // Already enabled by an earlier choice: changing from one side to the other only changes
    // `selectedSave`.
    if (confirmButton.interactable())
        return;
    confirmButton.setCurrentState(ActiveInactiveState::active);
    confirmButton.setInteractable(true);
}

void ConfirmOverwriteSavePopupUIPanel::onClickConfirm() {
    // The button becomes interactable only when a side is selected, so `selectedSave` is `Cloud`
    // or `Local` here.
    if (confirmButton.interactable())
        hideAnswering(selectedSave);
}

void ConfirmOverwriteSavePopupUIPanel::onClickCancel() {
    // The question has a close button of its own, in the same corner: only one of them is shown.
    cancelButton.setEnabled(false);
    ConfirmationPopupUIPanel::instance()
        .ask("OverwriteUI_KeepTitle", "Message_ConfirmNotOverwrite", ConfirmationType::Error)
        .onComplete(whileAlive([this](const Validation<ConfirmationResponse>& response) {
            cancelButton.setEnabled(true);
            // A failed question, or an answer other than `Confirm`, leaves the popup open with its
            // selection. An empty `promise` means that the choice was settled in the meantime, and
            // there is nobody left to answer.
            if (!response.hasException() && response.value() == ConfirmationResponse::Confirm && promise)
                hideAnswering(ConfirmOverwriteResponse::Cancel);
        }));
}

}  // namespace Kestin::Orvale
