/*
 * Shows one login calendar and lets the player collect the day's reward. The panel is filled by
 * inquire, which rebuilds the day list, the frame, the timer and the Collect button from the
 * calendar's record, then watches that record so that a change to it runs inquire again. The click
 * on Collect only claims and opens the popups; redrawing the days is left to the watch. Hiding the
 * panel ends the watch, and the next showPanel starts a new one.
 */
#include "game/progression/daily/screens/DailyRewardUIPanel.h"

#include "game/config/tables/DailyRewardInfo.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/appstore/screens/RatingPopupUIPanel.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/daily/screens/DailyRewardState.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

/// The list is laid out by then, whatever it showed before.
constexpr float scrollDelay = 0.2f;

}  // namespace

/// One day of the calendar and its reward.
class DailyRewardUIPanel::ItemElement final : public StateControl<ClaimState> {
public:
    ItemElement(DailyRewardType calendar, const DailyRewardItemInfo& day, ClaimState claim) {
        type.setCurrentState(calendar);
        reward.setContent(std::make_shared<RewardItemInnerElement>(day.getReward()));
        setProperty("day", day.day);
        setCurrentState(claim);
    }

private:
    StateControl<DailyRewardType>& type = attach<StateControl<DailyRewardType>>("typeState");
    RewardItemElement& reward = attach<RewardItemElement>("reward");
};

REGISTER_PANEL(DailyRewardUIPanel, "UI/DailyReward/daily_reward_panel");

DailyRewardUIPanel& DailyRewardUIPanel::instance() {
    // The panel is created at the first call and never deleted, so no destructor runs for it at
    // exit.
    static auto& panel = *new DailyRewardUIPanel;
    return panel;
}

// ItemElement is only declared in the header and becomes complete in this file, so the list is
// attached here. It goes into frameState, which is declared earlier and therefore already
// initialized.
DailyRewardUIPanel::DailyRewardUIPanel() : dailyRewardList(frameState.attach<UISequence<ItemElement>>()) {
    collectButton.setLeftClick([this] { onClickedCollectButton(); });
    // Closing goes through the state's back handling instead of hiding the panel directly, so that
    // the state machine leaves the screen too.
    cancelButton.setLeftClick([] { DailyRewardState::shared()->physicalBackButton(); });
    setEnabled(false);
}

void DailyRewardUIPanel::showPanel(DailyRewardType type, int prevState) {
    // The content is in place before the panel appears. The calendar's type travels this way, and
    // the base gets no parameter.
    inquire(type);
    UIPanelElement::showPanel(nullptr, prevState);
}

void DailyRewardUIPanel::inquire(DailyRewardType type) {
    typeState.setCurrentState(type);
    const DailyRewardPtr record = DailyRewardController::instance().dailyRewardRecordMap()->getOrDefault(type);
    const DailyRewardInfo& calendar = DailyRewardInfoManager::instance().at(type);

    std::vector<std::shared_ptr<ItemElement>> days;
    // A calendar without a record and one whose record has expired both end up as a preview, where
    // each day is Normal.
    if (record && !record->expired()) {
        frameState.setCurrentState(UIState::Normal);
        const bool claimable = record->canClaim();
        for (const DailyRewardItemInfo& day : calendar.list) {
            // lastIndex is the last day claimed. With lastIndex 3, days 1 to 3 are Claimed; day 4
            // is Current if it can be claimed now and Normal if not, and day 5 onwards is Normal.
            ClaimState claim = day.day <= record->lastIndex ? ClaimState::Claimed : ClaimState::Normal;
            if (claimable && day.day == record->lastIndex + 1)
                claim = ClaimState::Current;
            days.push_back(std::make_shared<ItemElement>(type, day, claim));
        }
        if (claimable) {
            timer.reset();
            timer.setEnabled(false);
        } else {
            timer.setEnabled(true);
            // With nothing left to claim now, the countdown runs to the end of the local day,
            // reckoned from synchronized time.
            timer.start(SynchronizedTime::timeUntil(SynchronizedTime::localEndOfDay()).totalSeconds());
        }
        collectButton.setCurrentState(claimable ? ActiveInactiveState::active : ActiveInactiveState::inactive);
        collectButton.setInteractable(claimable);
    } else {
        frameState.setCurrentState(UIState::Preview);
        for (const DailyRewardItemInfo& day : calendar.list)
            days.push_back(std::make_shared<ItemElement>(type, day, ClaimState::Normal));
        timer.reset();
        if (!record)
            timer.setEnabled(false);
    }
    dailyRewardList.setSequence(days);

    // A watch of the same calendar stays: it is what runs this, again and again.
    if (!onRecordChangeReg || watchedType != type) {
        // For another calendar the new registration takes the place of the old one, so a change to
        // the former calendar cannot switch the panel back to it.
        watchedType = type;
        onRecordChangeReg = DailyRewardController::instance().dailyRewardRecordMap()->monitor(
            type, whileAlive([this, type] { inquire(type); }));
    }
}

std::vector<ClaimState> DailyRewardUIPanel::dayStates() const {
    std::vector<ClaimState> states;
    dailyRewardList.forEach([&](const std::shared_ptr<ItemElement>& day) { states.push_back(day->currentState()); });
    return states;
}

void DailyRewardUIPanel::onClickedCollectButton() {
    // The calendar claimed is the one on display, as typeState was set by the last inquire.
    const Validation<const DailyRewardItemInfo*> claimed =
        DailyRewardController::instance().claimDailyReward(typeState.currentState());
    if (claimed.hasException()) {
        ConfirmationPopupUIPanel::instance().showException(claimed.exception());
        return;
    }
    // Someone who keeps coming back may like the game enough to say so. The close of the gift's window, and of the
    // rating's reward, stands just beneath this window's own.
    const int day = claimed.value()->day;
    auto& rewards = ConfirmReceiveInventoryPopupUIPanel::instance();
    // The day is captured by value because `claimed` is gone by the time the queue completes. Day
    // 1 brings no rating prompt; day 2 and later do.
    rewards.showQueue().onComplete([this, day](const Validation<bool>&) {
        if (day > 1)
            RatingPopupUIPanel::instance().inquire(&cancelButton);
    });
    // The cancel button gives way only to a popup that is really up.
    if (rewards.enabled())
        rewards.hideWhileShown(cancelButton);
}

void DailyRewardUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    scrollTask = FrameTimeScheduler::Shared().addTask(scrollDelay, [this] { scrollRect.scrollToTop(); });
}

void DailyRewardUIPanel::hidePanel() {
    timer.reset();
    // Emptying the registration keeps a hidden panel from being rebuilt. It also makes the next
    // inquire register again, even for the same calendar, since watchedType keeps its value.
    onRecordChangeReg = {};
    AnimatedUIPanelElement::hidePanel();
}

}  // namespace Kestin::Orvale
