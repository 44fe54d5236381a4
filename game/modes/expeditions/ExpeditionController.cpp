/*
 * Keeps a timed offer of trips and the trips already started, and pays out those that have ended.
 * An offer is drawn from the table, replaced when its period runs out, and loses a choice when a
 * trip starts from it. Shared trip records are constant, so a change copies the record and passes
 * it through `store`, which renews its end timer and updates the observable map. A load cancels
 * old timers and empties the state first, then waits for the synchronised clock to bring trips
 * back. Redeeming and removing are separate steps, and paid trips are left out of saves.
 */
#include "game/modes/expeditions/ExpeditionController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/ads/AdService.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/containers/DrawUtil.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

/// A trip has ended only when its expiry lies strictly in the past.
constexpr TimeSpan endTimerMargin = TimeSpan::fromSeconds(0.5);

LocalizedException noSuchExpedition() {
    return LocalizedException("Exception_Expedition_ExpeditionInvalid");
}

/// A place is offered once: two trips to one place, where the longer brings no more than the shorter, would read as
/// the same choice twice.
bool samePlace(const ExpeditionChoice& a, const ExpeditionChoice& b) {
    return a.tier == b.tier;
}

/// The drawn trip, or when its place is on offer already the first place after it in the table that is not, at its
/// base length; none when the offer holds them all. It takes no random number, so that the draws after an offer stay
/// as they were.
ExpeditionChoicePtr firstNotOffered(const ExpeditionChoicePtr& drawn, const std::vector<ExpeditionChoicePtr>& offer) {
    const auto offered = [&offer](const ExpeditionChoice& choice) {
        return std::ranges::any_of(offer, [&](const ExpeditionChoicePtr& other) { return samePlace(*other, choice); });
    };
    if (!offered(*drawn))
        return drawn;
    const std::vector<const ExpeditionInfo*>& rows = ExpeditionInfoManager::instance().allValues();
    // Finds where the drawn place stands in the table. If it has no row, the search starts from
    // index 0.
    const auto first = std::ranges::find_if(rows, [&](const ExpeditionInfo* row) { return row->tier == drawn->tier; });
    const std::size_t start = first == rows.end() ? 0 : static_cast<std::size_t>(first - rows.begin());
    // Walks the table once, wrapping at its end. With four rows and the drawn place at index 2,
    // the order is 3, 0, 1, 2. An empty table skips the loop and gives null.
    for (std::size_t step = 1; step <= rows.size(); ++step) {
        const ExpeditionInfo& row = *rows[(start + step) % rows.size()];
        ExpeditionChoice choice{row.tier, TimeSpan(0, 0, row.getBaseDuration())};
        if (!offered(choice))
            return std::make_shared<ExpeditionChoice>(choice);
    }
    return nullptr;
}

/// A repeated place gives way to another.
std::vector<ExpeditionChoicePtr> drawChoices(int count) {
    std::vector<ExpeditionChoicePtr> offer;
    for (const ExpeditionInfo* row :
         DrawUtil::drawRandomMultiple(ExpeditionInfoManager::instance().allValues(), count)) {
        // The extra length is drawn before the place is checked, so a repeated place uses up as
        // many random numbers as a new one. A substitute drops this length for its own base
        // length.
        const int seconds = row->getBaseDuration() + DrawUtil::drawRandom(row->durationVariation).getTime();
        // Null means that all places are on offer, so the result can be shorter than `count`: a
        // table of two places gives at most two choices.
        if (ExpeditionChoicePtr choice =
                firstNotOffered(std::make_shared<ExpeditionChoice>(row->tier, TimeSpan(0, 0, seconds)), offer))
            offer.push_back(std::move(choice));
    }
    return offer;
}

}  // namespace

ExpeditionController& ExpeditionController::instance() {
    // Allocated once and not deleted, so no destructor runs at exit while timers or listeners
    // still hold `this`.
    static auto& controller = *new ExpeditionController;
    return controller;
}

ExpeditionController::ExpeditionController()
    : choices(MutableSeq<ExpeditionChoicePtr>::create()),
      activeExpeditionSet(RecordSet<std::uint64_t, ExpeditionRecord>::create(
          [](const ExpeditionPtr& expedition) { return expedition->uniqueId; })) {
    // A change of user needs the same two steps with which `initialize` begins.
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void ExpeditionController::initialize(const ProfileData& profile) {
    // Timers go before the data: an end timer looks its trip up with `at`, which needs the record
    // to be in the set.
    clearListener();
    reset();

    if (profile.ExpeditionChoice) {
        choices->replaceWith(profile.ExpeditionChoice->choices);
        _refreshTime = profile.ExpeditionChoice->refeshTime;
    } else {
        refreshExpeditionChoices();
    }
    // The saved trips enter the set only after the clock has synchronised. Until then
    // `ensureNewID` can't see their ids, so the generator is told of them here.
    for (const ExpeditionPtr& expedition : profile.ActiveExpedition)
        expeditionIDGenerator.updateCounter(expedition->uniqueId);

    const bool offerWasSaved = profile.ExpeditionChoice != nullptr;
    // The saved trips are captured by value, because the callback may run after `profile` is gone.
    onSynchronizedReg =
        SynchronizedTime::registerOnSynchronizeOnce([this, offerWasSaved, saved = profile.ActiveExpedition] {
            // An offer drawn at 10:00 and loaded at 11:30 is 90 minutes old and is drawn again;
            // loaded at 10:40, it stays and its refresh is set for 11:00. An offer drawn during
            // this load only has its timer set again.
            if (offerWasSaved && SynchronizedTime::timeSince(_refreshTime) > refreshPeriod)
                refreshExpeditionChoices();
            else
                scheduleRefresh();
            for (const ExpeditionPtr& expedition : saved)
                store(*expedition);
        });
}

void ExpeditionController::save(ProfileData& profile) const {
    profile.ActiveExpedition.clear();
    for (const ExpeditionPtr& expedition : activeExpeditionSet->Values()) {
        // A paid trip stays in the set until its popups are done. Leaving it out keeps a load from
        // bringing it back to be paid twice.
        if (!redeemedIds.contains(expedition->uniqueId))
            profile.ActiveExpedition.push_back(expedition);
    }
    profile.ExpeditionChoice = std::make_shared<ExpeditionChoiceRecord>(choices->toList(), _refreshTime);
}

void ExpeditionController::clearListener() {
    onSynchronizedReg = {};
    refreshTaskCancelAction.dispatch();
    // The exchange empties the member before the loop, so the loop runs over its own map and the
    // member holds no cancelled timers.
    for (auto& [uniqueId, task] : std::exchange(activeExpeditionTaskDictionary, {}))
        task.dispatch();
}

// Expects `clearListener` to have run, since it stops no timers itself.
void ExpeditionController::reset() {
    choices->clear();
    activeExpeditionSet->clear();
    redeemedIds.clear();
    expeditionIDGenerator.reset();
}

// The offer

SeqPtr<ExpeditionChoicePtr> ExpeditionController::availbleExpeditionSeq() const {
    return choices;
}

void ExpeditionController::refreshExpeditionChoices() {
    choices->replaceWith(drawChoices(expeditionPerSpawn));
    // The time is set before scheduling, because `scheduleRefresh` counts the period from it.
    _refreshTime = SynchronizedTime::now();
    scheduleRefresh();
}

void ExpeditionController::scheduleRefresh() {
    // Keeps one refresh pending. If an offer from 12:00 is replaced by hand at 12:20, the 13:00
    // timer is cancelled and the next refresh comes at 13:20.
    refreshTaskCancelAction.dispatch();
    refreshTaskCancelAction =
        SynchronizedScheduler::Shared().addTask(_refreshTime + refreshPeriod, [this] { refreshExpeditionChoices(); });
}

Validation<bool> ExpeditionController::startExpedition(ExpeditionChoicePtr choice) {
    return Validation<bool>::of([&] {
        // Removal goes by pointer, so an equal choice would stay. The by-value parameter keeps the
        // choice alive for the lines below after the offer has let go of it.
        choices->remove(choice);

        ExpeditionRecord expedition;
        expedition.uniqueId = ensureNewID();
        expedition.tier = choice->tier;
        expedition._startTime = SynchronizedTime::now();
        expedition.duration = choice->duration;
        // The rewards are settled now and kept in encoded form, so a later look or a reload
        // doesn't draw them again. No bonus is set yet, so the count is the tier's base count, the
        // same as the blank cards on the offer.
        for (const auto& drawn : DrawUtil::drawRandomMultiple(choice->info().rewardVariation, expedition.rewardCount()))
            expedition.encodedRewards.push_back(drawn.reward);
        store(std::move(expedition));
        return true;
    });
}

std::uint64_t ExpeditionController::ensureNewID() {
    std::uint64_t uniqueId = expeditionIDGenerator.generate();
    // Draws ids until one is not in use by a trip in the set.
    while (activeExpeditionSet->ContainsKey(uniqueId))
        uniqueId = expeditionIDGenerator.generate();
    return uniqueId;
}

// The trips

MapPtr<std::uint64_t, ExpeditionPtr> ExpeditionController::activeExpeditionMap() const {
    return activeExpeditionSet;
}

ExpeditionPtr ExpeditionController::firstActiveExpedition() const {
    return activeExpeditionSet->empty() ? nullptr : *activeExpeditionSet->Values().begin();
}

/// Adds or replaces the record, with `active` up to date and a timer that stores it again when it has ended.
void ExpeditionController::store(ExpeditionRecord expedition) {
    // Copied out first, because the record is moved from at the end while the timer still needs
    // the id.
    const std::uint64_t uniqueId = expedition.uniqueId;
    expedition.active = expedition.isActive();

    // The old timer goes first, so a trip has at most one, set for its present expiry. A trip that
    // has ended gets none, which also stops the timer's own call from setting another.
    cancelEndTimer(uniqueId);
    if (!expedition.isEnded()) {
        activeExpeditionTaskDictionary[uniqueId] = SynchronizedScheduler::Shared().addTask(
            expedition.expiryTime() + endTimerMargin, [this, uniqueId] { store(*activeExpeditionSet->at(uniqueId)); });
    }
    activeExpeditionSet->upsert(std::make_shared<ExpeditionRecord>(std::move(expedition)));
}

void ExpeditionController::cancelEndTimer(std::uint64_t uniqueId) {
    // Extracting drops the entry along with the timer; an id without a timer is ignored.
    if (auto timer = activeExpeditionTaskDictionary.extract(uniqueId))
        timer.mapped().dispatch();
}

Future<bool> ExpeditionController::speedupExpedition(std::uint64_t uniqueId, TimeSpan time) {
    const ExpeditionPtr expedition = activeExpeditionSet->getOrDefault(uniqueId);
    if (!expedition)
        return Futures::failure(noSuchExpedition());
    if (!expedition->isActive())
        return Futures::failure(LocalizedException("Exception_Expedition_ExpeditionNotActive"));

    return AdService::instance().ShowRewardedAd("ExpeditionSpeedUp").mapCheck(true, [this, uniqueId, time] {
        // Looked up again, because the trip may have been removed or replaced while the ad was
        // showing.
        if (const ExpeditionPtr current = activeExpeditionSet->getOrDefault(uniqueId)) {
            ExpeditionRecord hurried = *current;
            // Skips add up over several ads. `expiryTime` caps the sum, and `store` moves the end
            // timer forward.
            hurried.skipTime = hurried.skipTime.value_or(TimeSpan::zero()) + time;
            store(std::move(hurried));
        }
    });
}

Validation<std::vector<RewardPtr>> ExpeditionController::redeemExpedition(std::uint64_t uniqueId) {
    using Result = Validation<std::vector<RewardPtr>>;
    const ExpeditionPtr expedition = activeExpeditionSet->getOrDefault(uniqueId);
    // An id already paid is refused like an unknown one, so a second press while the record is
    // still in the set grants nothing.
    if (!expedition || redeemedIds.contains(uniqueId))
        return Result::failure(noSuchExpedition());
    if (!expedition->isEnded())
        return Result::failure(LocalizedException("Exception_Expedition_ExpeditionStillActive"));

    const Result granted =
        Result::of([&] { return expedition->rewards(); }).flatmap([&](const std::vector<RewardPtr>& rewards) {
            redeemedIds.insert(uniqueId);  // first, because a grant may save
            return RewardDispatcher::dispatch(rewards, true);
        });
    // After a failure the id is released, so the trip is saved again and can be redeemed later.
    // Listeners hear only of a grant that succeeded.
    if (granted.hasException())
        redeemedIds.erase(uniqueId);
    else
        redeemed.fire();
    return granted;
}

void ExpeditionController::removeExpedition(std::uint64_t uniqueId) {
    if (!activeExpeditionSet->ContainsKey(uniqueId))
        return;
    cancelEndTimer(uniqueId);
    activeExpeditionSet->remove(uniqueId);
    // The id is released only after the record has left the set; in the other order, a save in
    // between would write the paid trip back.
    redeemedIds.erase(uniqueId);
    AutoSaveController::instance().Save(true).onFailure(
        [](const std::exception_ptr& failure) { Logging::logError(describe(failure)); });
}

}  // namespace Kestin::Orvale
