/*
 * Shows either the offer or one trip, and turns presses into calls on the controller. The panel
 * keeps no trip of its own: it listens to the controller's offer and trip map, and
 * `updateExpedition` derives the state, animation, countdown and cards from the record it is
 * given. A press therefore needs no redraw after a start, a speed-up or a removal, since the map's
 * change comes back through the listeners. The confirm button serves two states, shortening a
 * running trip or redeeming an ended one.
 */
#include "game/modes/expeditions/screens/ExpeditionUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/RequestAdPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/modes/expeditions/screens/ExpeditionState.h"
#include "game/progression/daily/DailyLimitController.h"
#include "zuengine/foundation/containers/LocalizedText.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr const char* workerPath = "Characters/UI/expedition_worker";

/// A trip's length as its offer reads: "45m", "2h", "1h 30m". A part that is zero is left out, and trips are whole
/// minutes, so an hour's seconds are not shown. The row is made once, so the length is given as its format's key, to
/// follow a change of language.
LocalizedText durationText(TimeSpan duration) {
    // Days are folded into hours, so 1 day and 2 hours reads as 26 hours.
    const int hours = duration.days() * 24 + duration.hours();
    const int minutes = duration.minutes();
    if (hours > 0)
        return minutes > 0 ? LocalizedText("TimerFormat_HhMm", hours, minutes) : LocalizedText("TimerFormat_Hh", hours);
    // Seconds count only below an hour: 90 seconds gives 1 and 30, while 45 whole minutes gives 45
    // alone. A length of zero falls through to the seconds format with 0.
    if (minutes > 0)
        return duration.seconds() > 0 ? LocalizedText("TimerFormat_MmSs", minutes, duration.seconds())
                                      : LocalizedText("TimerFormat_Mm", minutes);
    return LocalizedText("TimerFormat_Ss", duration.seconds());
}

// Cards made without a reward stand for how many there will be, not which. A count of zero gives
// an empty list.
std::vector<std::shared_ptr<RewardStateItemElement>> blankCards(int count) {
    std::vector<std::shared_ptr<RewardStateItemElement>> cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(std::make_shared<RewardStateItemElement>());
    return cards;
}

}  // namespace

/// One choice of the offer: its tier, its length and as many blank cards as it will draw rewards. A press starts it.
class ExpeditionUIPanel::ExpeditionItemElement final : public StateButtonElement<ExpeditionTier> {
public:
    explicit ExpeditionItemElement(ExpeditionChoicePtr choice) : choice(std::move(choice)) {
        // `this->choice` is needed throughout the body, because the parameter of the same name has
        // been moved from.
        setCurrentState(this->choice->tier);
        setProperty("duration", durationText(this->choice->duration));
        rewards.setSequence(blankCards(this->choice->info().baseRewardCount));
        setLeftClick([this] { ExpeditionUIPanel::instance().startExpedition(this->choice); });
    }

private:
    ExpeditionChoicePtr choice;
    UISequence<RewardStateItemElement>& rewards = attach<UISequence<RewardStateItemElement>>("rewardList");
};

REGISTER_PANEL(ExpeditionUIPanel, "UI/Expedition/expedition_panel");

ExpeditionUIPanel& ExpeditionUIPanel::instance() {
    static auto& panel = *new ExpeditionUIPanel;
    return panel;
}

ExpeditionUIPanel::ExpeditionUIPanel()
    : rewardList(info.attach<UISequence<RewardStateItemElement>>("rewardList")),
      expeditionList(hasMission.attach<UISequence<ExpeditionItemElement>>("expeditionList")) {
    ExpeditionController& expeditions = ExpeditionController::instance();
    backButton.setLeftClick([] { ExpeditionState::shared()->physicalBackButton(); });
    refreshButton.setLeftClick([this] { onClickRefresh(); });
    confirmButton.setLeftClick([this] { OnConfirmButtonClicked(); });
    // The button and the refresh lock follow the state from here, so code that changes the state
    // need not touch them.
    state.onChangeStateEvent.addListener([this](ExpeditionUIState shown) {
        confirmButton.setCurrentState(shown);
        toggleRefreshBtn(shown);
    });

    const SeqPtr<ExpeditionChoicePtr> offer = expeditions.availbleExpeditionSeq();
    // Each choice is mapped to a row of its own, so the list follows the offer as choices are
    // drawn or taken.
    expeditionList.setSequence(offer | ZuEngine::map([](const ExpeditionChoicePtr& choice) {
                                   return std::make_shared<ExpeditionItemElement>(choice);
                               }));
    onAvailableExpeditionChangeReg = offer->onAnyChange([this] { updateHasMission(); });
    updateHasMission();

    onDailyLimitChangeReg = DailyLimitController::instance().dailyLimitMap()->monitorNewValue(
        DailyLimitType::Expedition_resetList,
        [this](int left) { refreshButton.setProperty(refreshCountLabel, std::to_string(left)); });
    // Fills the label from the present count, while the listener above handles later changes.
    // Without an entry the label is left alone.
    if (const auto left =
            DailyLimitController::instance().dailyLimitMap()->TryGetValue(DailyLimitType::Expedition_resetList))
        refreshButton.setProperty(refreshCountLabel, std::to_string(*left));

    // The handlers cover a trip added, removed and replaced. The last also brings the end of a
    // trip: the controller's end timer stores the record again, which moves the panel from
    // `InProgress` to `Finish`.
    onExpeditionChangeReg = expeditions.activeExpeditionMap()->register_(
        [this](const std::uint64_t&, const ExpeditionPtr& added) { updateExpedition(added); },
        [this](const std::uint64_t&, const ExpeditionPtr&) { updateExpedition(nullptr); },
        [this](const std::uint64_t&, const ExpeditionPtr& updated, const ExpeditionPtr&) {
            updateExpedition(updated);
        });

    workerModel.setModel(workerPath);
    workerModel.playAnimation("Idle", true);
    workerModel.setEnabled(false);
    bgAnimator.setSpeed(0);
    updateBackground(ExpeditionTier::Common);
    setState(ExpeditionUIState::Selection);
    // A trip may already be in the map when the panel is created, so it is shown here rather than
    // at the next change.
    updateExpedition(expeditions.firstActiveExpedition());
    setEnabled(false);
}

void ExpeditionUIPanel::setState(ExpeditionUIState next) {
    state.setCurrentState(next);
}

void ExpeditionUIPanel::updateExpedition(const ExpeditionPtr& expedition) {
    workerModel.setEnabled(expedition != nullptr);
    // Without a trip, everything a trip had set in motion is put back: state, background speed,
    // worker animation, background and countdown.
    if (!expedition) {
        setState(ExpeditionUIState::Selection);
        bgAnimator.setSpeed(0);
        workerModel.playAnimation("Idle", true);
        updateBackground(ExpeditionTier::Common);
        timer.reset();
        return;
    }

    info.setCurrentState(expedition->tier);
    // The controller stores an ended trip half a second after its expiry, so that update finds the
    // expiry in the past and takes the other branch.
    if (expedition->expiryTime() > SynchronizedTime::now()) {
        setState(ExpeditionUIState::InProgress);
        workerModel.playAnimation("Move", true);
        bgAnimator.setSpeed(1);
        const TimeSpan left = SynchronizedTime::timeUntil(expedition->expiryTime()) + TimeSpan::fromTicks(500);
        timer.start(left.totalSeconds());
        // The rewards are already drawn, but they stay hidden behind blank cards until the trip
        // ends.
        rewardList.setSequence(blankCards(expedition->rewardCount()));
    } else {
        setState(ExpeditionUIState::Finish);
        workerModel.playAnimation("Happy", true);
        bgAnimator.setSpeed(0);
        timer.reset();
        std::vector<std::shared_ptr<RewardStateItemElement>> cards;
        if (const ExpeditionPtr first = ExpeditionController::instance().firstActiveExpedition()) {
            for (const RewardPtr& reward : first->rewards())
                cards.push_back(std::make_shared<RewardStateItemElement>(reward));
        }
        rewardList.setSequence(cards);
    }
    updateBackground(expedition->tier);
    // Copies the state chosen above to the clock, so it has to come after both branches.
    timerState.setCurrentState(state.currentState());
}

void ExpeditionUIPanel::updateBackground(ExpeditionTier tier) {
    // `at` needs a row for the tier. The row's sprite names serve directly as the state names of
    // the two image controls.
    const ExpeditionInfo& row = ExpeditionInfoManager::instance().at(tier);
    bgTexture.setCurrentState(row.bgSpriteName);
    frontImage.setCurrentState(row.fgSpriteName);
}

void ExpeditionUIPanel::toggleRefreshBtn(ExpeditionUIState shown) {
    // The offer can be refreshed only while it is what the panel shows.
    refreshButton.setInteractable(shown == ExpeditionUIState::Selection);
}

void ExpeditionUIPanel::updateHasMission() {
    hasMission.setCurrentState(ExpeditionController::instance().availbleExpeditionSeq()->Count() > 0);
}

void ExpeditionUIPanel::reenableItems() {
    // Switching a row off and on leaves it enabled and keeps the choice it was built with.
    expeditionList.forEach([](const std::shared_ptr<ExpeditionItemElement>& row) {
        row->setEnabled(false);
        row->setEnabled(true);
    });
}

void ExpeditionUIPanel::startExpedition(const ExpeditionChoicePtr& choice) {
    const Validation<bool> started = ExpeditionController::instance().startExpedition(choice);
    // Only a failure needs handling. On success the new trip reaches `updateExpedition` through
    // the map, and the taken choice leaves the list through the offer.
    if (started.hasException())
        ConfirmationPopupUIPanel::instance().showException(started.exception());
}

void ExpeditionUIPanel::onClickRefresh() {
    ExpeditionController& expeditions = ExpeditionController::instance();
    // Checks the trip map as well as the state, so no daily use is spent while a trip is on
    // record, even one that has ended but isn't yet removed.
    if (state.currentState() != ExpeditionUIState::Selection || expeditions.activeExpeditionMap()->Count() > 0)
        return;
    DailyLimitController& limits = DailyLimitController::instance();
    // The daily use is spent before the draw, and a failure to spend it leads on to the ad request
    // below.
    if (!limits.useDailyLimit(DailyLimitType::Expedition_resetList).hasException()) {
        expeditions.refreshExpeditionChoices();
        updateHasMission();
        reenableItems();
        return;
    }
    RequestAdPopupUIPanel::instance()
        .inquire(DailyLimitType::Expedition_resetListAds)
        .flatmapCheck(true,
                      [] {
                          return DailyLimitController::instance().watchAdAndUseDailyLimit(
                              DailyLimitType::Expedition_resetListAds);
                      })
        .onSuccessCheck(true, [this] { reenableItems(); });
}

void ExpeditionUIPanel::OnConfirmButtonClicked() {
    ExpeditionController& expeditions = ExpeditionController::instance();
    const ExpeditionPtr first = expeditions.firstActiveExpedition();
    if (!first)
        return;
    // The id is kept rather than the record, because the record may have been replaced or removed
    // by the time the popups close.
    const std::uint64_t id = first->uniqueId;
    switch (state.currentState()) {
    case ExpeditionUIState::Finish: {
        const auto redeemed = expeditions.redeemExpedition(id);
        if (redeemed.hasException()) {
            ConfirmationPopupUIPanel::instance().showException(redeemed.exception());
            return;
        }
        // The trip is removed once the popup queue completes, whatever its result, since the
        // rewards are already granted. Until then the panel stays on `Finish`, and removal takes
        // it back to the offer.
        ConfirmReceiveInventoryPopupUIPanel::instance().showQueue().onComplete(
            [id](const Validation<bool>&) { ExpeditionController::instance().removeExpedition(id); });
        return;
    }
    case ExpeditionUIState::InProgress:
        // One ad takes off 120 minutes: a trip with 3h left goes to 1h, and one with 90 minutes
        // left ends at once. The new time arrives through the map, so only a failure is handled
        // here.
        expeditions.speedupExpedition(id, TimeSpan::fromMinutes(watchAdReduceTimeMins))
            .onFailure(
                [](const std::exception_ptr& failure) { ConfirmationPopupUIPanel::instance().showException(failure); });
        return;
    case ExpeditionUIState::Selection: return;
    }
}

}  // namespace Kestin::Orvale
