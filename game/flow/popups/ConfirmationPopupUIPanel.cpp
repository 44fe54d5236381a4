/*
 * Shows one message box for questions, notices and failures, and answers each through a future.
 * The public calls differ only in how they build the enquiry data: they look up the texts and hand
 * the result to the base class's enquire. setData then dresses the window for the enquiry, and the
 * buttons resolve it. The constructor also subscribes to save and gacha events, so that those open
 * the box by themselves. An ad that was watched is matched to the enquiry that offered it before
 * it counts as an answer.
 */
#include "game/flow/popups/ConfirmationPopupUIPanel.h"

#include "game/characters/gacha/GachaController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"
#include "game/flow/popups/PopupTiming.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/SaveFiles.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

namespace {

std::string localized(const std::string& key) {
    return LocalizationInfoManager::instance().getString(key);
}

std::string textForPlayer(const std::exception_ptr& failure) {
    if (const auto* told = exceptionAs<LocalizedException>(failure))
        return told->message();
    // Logged because the general text returned next says nothing of the cause.
    Logging::logException(failure);
    return LocalizedException::Generic().message();
}

}  // namespace

REGISTER_PANEL(ConfirmationPopupUIPanel, "UI/Popup/confirmation_popup_panel");

ConfirmationPopupUIPanel& ConfirmationPopupUIPanel::instance() {
    static auto& panel = *new ConfirmationPopupUIPanel;
    return panel;
}

ConfirmationPopupUIPanel::ConfirmationPopupUIPanel() {
    announcements.addRegistration(SaveLoadHandler::onSaveRefused().register_(
        [this] { inquire("Message_ErrorUpdateAppVersion", "OK", ConfirmationType::Error); }));
    announcements.addRegistration(
        SaveLoadHandler::onSavesFailing().register_([this](const std::exception_ptr& told) { showException(told); }));
    // Only the file's name goes into the message, not its folder.
    announcements.addRegistration(
        SaveLoadHandler::onBackupLoaded().register_([this](const std::filesystem::path& kept) {
            (void)inquireCustomMessage(formatText(localized("Message_BackupLoaded"), shownPath(kept.filename())), "OK",
                                       ConfirmationType::Notification);
        }));
    announcements.addRegistration(
        GachaController::instance().onGroupUnlocked().register_([this](const WorldInfo* world) {
            // The unlock action is fetched when the event fires, but runs only if the player
            // confirms. Closing the box drops it.
            inquire("Message_GachaUnlocked", "Use", ConfirmationType::Notification)
                .onSuccessCheck(ConfirmationResponse::Confirm, world->getUnlockAction());
        }));
}

Future<ConfirmationResponse> ConfirmationPopupUIPanel::inquire(const std::string& messageKey,
                                                               const std::string& buttonKey, ConfirmationType type,
                                                               std::string watchText, std::string placement) {
    return inquireCustomMessage(localized(messageKey), buttonKey, type, std::move(watchText), std::move(placement));
}

Future<ConfirmationResponse>
ConfirmationPopupUIPanel::inquireCustomMessage(std::string message, const std::string& buttonKey, ConfirmationType type,
                                               std::string watchText, std::string placement) {
    // The values are given by position, so they must keep the order of the struct's first five
    // members. The two left out mean no "No" button and no title. A `buttonKey` of "OK" looks up
    // "General_Button_OK".
    return enquire(ConfirmationEnquiryData{type, std::move(message), localized("General_Button_" + buttonKey),
                                           std::move(watchText), std::move(placement)});
}

Future<ConfirmationResponse> ConfirmationPopupUIPanel::ask(const std::string& titleKey, const std::string& messageKey,
                                                           ConfirmationType type) {
    // The watch text stays empty, which keeps the ad button hidden for a plain question.
    return enquire(ConfirmationEnquiryData{.type = type,
                                           .message = localized(messageKey),
                                           .buttonText = localized("General_Button_Yes"),
                                           .offersNo = true,
                                           .title = localized(titleKey)});
}

Future<ConfirmationResponse> ConfirmationPopupUIPanel::inquireException(const std::exception_ptr& failure,
                                                                        const std::string& buttonKey) {
    return inquireCustomMessage(textForPlayer(failure), buttonKey, ConfirmationType::Error);
}

void ConfirmationPopupUIPanel::tellUnavailable(const std::string& sentenceKey, const std::string& labelKey) {
    (void)inquireCustomMessage(formatText(localized(sentenceKey), localized(labelKey)), "OK",
                               ConfirmationType::Notification);
}

// The same window serves every enquiry, so each optional part is switched both on and off here. A
// part set only when present would linger from the enquiry before.
void ConfirmationPopupUIPanel::setData(const ConfirmationEnquiryData& data) {
    state.setCurrentState(data.type);
    setProperty("message", data.message);
    confirmButton.setProperty(BinderProperty::value, data.buttonText);
    confirmButton.setCurrentState(data.type);
    watchButton.setEnabled(!data.watchText.empty());
    watchButton.setProperty(BinderProperty::value, data.watchText);
    noButton.setEnabled(data.offersNo);
    title.setEnabled(!data.title.empty());
    title.setProperty("text", data.title);
    // Follows the same test as the title, so that the contents are lowered only when there is a
    // ribbon to clear.
    titleRoom.setEnabled(!data.title.empty());
    currentPlacement = data.placement;
    // Comes last, since it may hide the window and resolve the enquiry just filled in. It catches
    // an enquiry that was covered when its ad ended and is now shown again.
    answerIfWatched();
}

void ConfirmationPopupUIPanel::OnClickedConfirm() {
    delayedHideAndResolve(hideDelayAfterTap, ConfirmationResponse::Confirm);
}

void ConfirmationPopupUIPanel::OnClickedNo() {
    delayedHideAndResolve(hideDelayAfterTap, ConfirmationResponse::Cancel);
}

void ConfirmationPopupUIPanel::OnClickedWatch() {
    // The enquiry is remembered at the click, because another may be current when the ad ends. If
    // the ad does not end in true, nothing is answered and the box stays as it was.
    AdService::instance().ShowRewardedAd(currentPlacement).onSuccessCheck(true, [this, asked = currentEnquiry()] {
        watched = asked;
        answerIfWatched();
    });
}

// Called both when an ad ends and when an enquiry is filled in, whichever comes later for the
// enquiry that was watched. If A's ad ends while B is up, `watched` holds A and nothing happens.
// Once A is current again, it is answered with Watch.
void ConfirmationPopupUIPanel::answerIfWatched() {
    // The null test matters: with no ad watched and no enquiry open, the two pointers could be
    // equal.
    if (watched && watched == currentEnquiry()) {
        // Cleared before resolving, so that a setData run in the course of it cannot answer a
        // second time.
        watched = nullptr;
        hideAndResolve(ConfirmationResponse::Watch);
    }
}

}  // namespace Kestin::Orvale
