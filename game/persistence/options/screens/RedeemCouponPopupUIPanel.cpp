/*
 * Takes a typed code to the coupon service and turns the answer into rewards. A tap on the claim
 * button checks the code's length, puts up the loading popup and sends the code. The answer
 * reaches `onRedeemed`, which takes both popups down and then shows the error or passes the texts
 * to `grant`. `claiming` is set from the request to its answer, so a second tap in between sends
 * nothing.
 */
#include "game/persistence/options/screens/RedeemCouponPopupUIPanel.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/coupons/RedeemService.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/core/Utf8.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {
// Bound after the options screen's other popups.
REGISTER_PANEL(RedeemCouponPopupUIPanel, "UI/Popup/redeem_coupon_popup_panel");

RedeemCouponPopupUIPanel& RedeemCouponPopupUIPanel::instance() {
    // Made at the first call and never destroyed, so a reference to it stays valid until the
    // process ends.
    static auto& panel = *new RedeemCouponPopupUIPanel;
    return panel;
}

RedeemCouponPopupUIPanel::RedeemCouponPopupUIPanel() {
    setEnabled(false);
}

void RedeemCouponPopupUIPanel::hidePanel() {
    couponInputField.setValue({});
    PopupPanelElement::hidePanel();
}

void RedeemCouponPopupUIPanel::ClaimCouponClicked() {
    if (claiming)
        return;
    const std::string code = couponInputField.currentValue();
    // Only the check trims: " AB12 " counts 4 and is refused, while " ABC123 " counts 6 and goes
    // out with its blanks.
    if (Utf8::length(Utf8::trim(code)) < minimumCodeLength) {
        ConfirmationPopupUIPanel::instance().showException(
            std::make_exception_ptr(LocalizedException("Exception_Redeem_CodeInvalid")));
        return;
    }
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    // Set before the request, so that an answer arriving within the call would still be the last
    // to change it.
    claiming = true;
    // The code goes as it was typed: the service decides what its blanks mean.
    RedeemService::redeemPackage(code, "").onComplete(
        whileAlive([this](const Validation<std::vector<std::string>>& answer) { onRedeemed(answer); }));
}

Validation<std::vector<RewardPtr>> RedeemCouponPopupUIPanel::grant(const std::vector<std::string>& rewardTexts) {
    std::vector<RewardPtr> rewards;
    try {
        // Every text is decoded before the first reward is dispatched, which is why one bad text
        // leaves the player with nothing granted rather than a part.
        rewards = RewardDispatcher::decodeRewards(rewardTexts);
    } catch (...) {
        return Validation<std::vector<RewardPtr>>::failure(std::current_exception());
    }
    // A failure reported here does not skip the save below; it goes back to `onRedeemed`, which
    // shows it.
    const auto granted = RewardDispatcher::dispatch(rewards, true);
    // The service has used the code up, so a crash before the next save would lose its gifts for good.
    AutoSaveController::instance().SaveSoon();
    return granted;
}

void RedeemCouponPopupUIPanel::onRedeemed(const Validation<std::vector<std::string>>& answer) {
    // Cleared ahead of both outcomes, so a refused code leaves the panel ready for another try.
    claiming = false;
    LoadingPopupUIPanel::instance().hidePanel();
    hidePanel();
    if (answer.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(answer.exception());
        return;
    }
    const auto granted = grant(answer.value());
    if (granted.hasException())
        ConfirmationPopupUIPanel::instance().showException(granted.exception());
    else
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

}  // namespace Kestin::Orvale
