/*
 * Connects the referral screen's buttons to CommunityController and draws the progress of the
 * bonus. An invitation ends in a message with the link, worded by whether the sharing took it. A
 * refresh only asks for the count and reports the outcome; the bar itself moves through the
 * record, which getReferralCount updates. The panel starts hidden and at zero progress.
 */
#include "game/progression/referrals/screens/ReferralUIPanel.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/ReferralState.h"
#include "game/progression/referrals/CommunityController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "zustage/concurrent/scheduler/Schedulers.h"

#include <cmath>

namespace Kestin::Orvale {

REGISTER_PANEL(ReferralUIPanel, "UI/Referral/referral_panel");

ReferralUIPanel& ReferralUIPanel::instance() {
    static auto& panel = *new ReferralUIPanel;
    return panel;
}

ReferralUIPanel::ReferralUIPanel() {
    // Only success is handled here, because Invite already shows its failures; a handler for them
    // would tell the player twice.
    attach<ButtonElement>("inviteButton", [] {
        // A desktop has no share sheet to show for it, so the player is told where the link went, and is shown the
        // link itself when the clipboard would not take it.
        CommunityController::instance().Invite().onSuccess([](const CommunityController::Invitation& invitation) {
            const char* const key = invitation.shared ? "ReferralUI_LinkShared" : "ReferralUI_LinkNotShared";
            (void)ConfirmationPopupUIPanel::instance().inquireCustomMessage(
                formatText(LocalizationInfoManager::instance().getString(key), invitation.link), "OK",
                ConfirmationType::Notification);
        });
    });
    attach<ButtonElement>("cancelButton", [] { ReferralState::instance().physicalBackButton(); });
    updateProgress(0);
    // The record is null until a count arrives, and the bar then stays as it is. The multiplier
    // runs from 1 to 2, so taking 1 off gives the fill: 1.25 becomes 0.25, shown as 25%.
    reg = CommunityController::instance().record().explicitHandle([this](const CommunityController::RecordPtr& record) {
        if (record)
            updateProgress(record->referralMultiplier() - 1);
    });
    setEnabled(false);
}

void ReferralUIPanel::updateProgress(float percentage) {
    progressFill.setFill(percentage);
    // Rounded and not cut: 3 referrals come out as a float just under 0.15, which a plain cast
    // would show as 14%.
    setProperty("percentage", formatText("{0}%", static_cast<int>(std::lround(percentage * 100))));
}

void ReferralUIPanel::OnRefreshButtonClicked() {
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    refreshButton.setInteractable(false);
    // The cooldown starts with the click and not with the answer, so a slow or failed request does
    // not lengthen it.
    FrameTimeScheduler::Shared().addTask(refreshCooldown, whileAlive([this] { refreshButton.setInteractable(true); }));

    CommunityController::instance().getReferralCount().onComplete([](const Validation<int>& counted) {
        // onComplete runs on failure as well as success, so the loading popup is taken down either
        // way, before a message is shown.
        LoadingPopupUIPanel::instance().hidePanel();
        if (counted.hasException()) {
            ConfirmationPopupUIPanel::instance().showException(counted.exception());
            return;
        }
        // A check that finds nobody says so too, or the button would only grey out.
        if (counted.value() < 1) {
            (void)ConfirmationPopupUIPanel::instance().inquire("Message_NoReferralYet", "OK",
                                                               ConfirmationType::Notification);
            return;
        }
        AdjustedFloorInfo::clear();
        const std::string message =
            formatText(LocalizationInfoManager::instance().getString("Message_NewReferralReward"), counted.value());
        ConfirmationPopupUIPanel::instance().inquireCustomMessage(message, "OK", ConfirmationType::Notification);
    });
}

}  // namespace Kestin::Orvale
