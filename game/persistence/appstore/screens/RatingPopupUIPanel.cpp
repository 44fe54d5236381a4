/*
 * Asks the player for a star rating and sends a full one on to the store. inquire() shows the
 * panel, SetRatingStar() keeps the choice in the states of the stars themselves, and OnSubmit()
 * counts them. Fewer than all stars, or a refusal, just closes the panel; a full rating opens the
 * review and then the thanks view, where OnClickedOK() gives a boost once per record.
 */
#include "game/persistence/appstore/screens/RatingPopupUIPanel.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/BlingTweenElement.h"
#include "game/persistence/appstore/ZuStoreManager.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/tv/MiscDataController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/lists/UISequence.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

constexpr int thanksMultiplier = 2;
constexpr int thanksSeconds = 600;

}  // namespace

REGISTER_PANEL(RatingPopupUIPanel, "UI/Popup/rating_popup_panel");

RatingPopupUIPanel& RatingPopupUIPanel::instance() {
    static auto& panel = *new RatingPopupUIPanel;
    return panel;
}

RatingPopupUIPanel::RatingPopupUIPanel() {
    dropCloseButton();
    attach<BlingTweenElement>();
    starSeq = MutableSeq<std::shared_ptr<Star>>::create();
    for (int i = 0; i < starCount; ++i) {
        auto star = std::make_shared<Star>([this, i] { SetRatingStar(i); });
        star->setHover([this, i](bool entered) {
            if (entered)
                SetRatingStar(i);
        });
        starSeq->add(std::move(star));
    }
    starList = &attach<UISequence<Star>>("list", starSeq);
    // No index is at or below -1, so every star starts inactive and the confirm button is
    // disabled.
    SetRatingStar(-1);
    setEnabled(false);
}

// The button is not owned and may be null. It must stay alive until OnClickedOK() has used it or
// hidePanel() has dropped it.
void RatingPopupUIPanel::inquire(ButtonElement* beneath) {
    if (!MiscDataController::instance().canShowRatingPopup())
        return;
    showPanel();
    closeBeneath = beneath;
}

// The rating is an index from 0, and the stars up to it light up: 2 lights three stars, which
// activeStars() then counts as 3.
void RatingPopupUIPanel::SetRatingStar(int rating) {
    for (int i = 0; i < starSeq->Count(); ++i)
        starSeq->at(i)->setCurrentState(i <= rating ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    confirmButton.setInteractable(rating >= 0);
}

int RatingPopupUIPanel::activeStars() const {
    int active = 0;
    for (int i = 0; i < starSeq->Count(); ++i)
        active += starSeq->at(i)->currentState() == ActiveInactiveState::active ? 1 : 0;
    return active;
}

void RatingPopupUIPanel::hidePanel() {
    closeBeneath = nullptr;
    ClearRating();
    AnimatedPopupUIPanelElement::hidePanel();
}

void RatingPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
    // An earlier showing may have ended in the thanks view.
    state.setCurrentState(UIState::normal);
}

void RatingPopupUIPanel::OnSubmit(bool confirm) {
    const DailyRewardPtr standard =
        DailyRewardController::instance().dailyRewardRecordMap()->getOrDefault(DailyRewardType::Standard);
    // Noted before the answer is looked at, so a refusal or a low rating counts as well. Without a
    // standard record it is 0.
    MiscDataController::instance().miscRecord.lastRatingIndex = standard ? standard->lastIndex : 0;

    if (!confirm || activeStars() < starCount) {
        hidePanel();
        return;
    }
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Connecting", true);
    // The review can end after this panel is gone, which whileAlive guards against. Thanks follow
    // even when the review failed and the store page was opened instead.
    ZuStoreManager::instance().openInAppReview().onComplete(whileAlive([this](const Validation<bool>& reviewed) {
        LoadingPopupUIPanel::instance().hidePanel();
        if (reviewed.hasException())
            ZuStoreManager::instance().openStoreReviewURL();
        state.setCurrentState(UIState::thanks);
    }));
}

void RatingPopupUIPanel::OnClickedOK() {
    // Taken out first, because hidePanel() clears the field.
    ButtonElement* const beneath = std::exchange(closeBeneath, nullptr);
    hidePanel();
    MiscRecord& record = MiscDataController::instance().miscRecord;
    if (record.shownRating)
        return;
    // Set before the reward is given, so another click on OK cannot earn a second one.
    record.shownRating = true;
    RewardDispatcher::dispatch(std::make_shared<BoostReward>(thanksMultiplier, thanksSeconds, 1), true);
    auto& rewards = ConfirmReceiveInventoryPopupUIPanel::instance();
    rewards.showQueue();
    // The button is hidden only if the reward popup did open, as its hiding is tied to that popup
    // being shown.
    if (beneath && rewards.enabled())
        rewards.hideWhileShown(*beneath);
}

}  // namespace Kestin::Orvale
