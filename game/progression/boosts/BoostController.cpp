/*
 * Turns timed income boosts into multipliers for the present and for past moments. Saved boosts
 * wait in awaitingClock until the clock is synchronized, then move into boostMultiplierSet, from
 * which the sorted, summed and grouped views follow by themselves. A boost's active flag is set
 * when it starts or is restored, and cleared by refreshBoostRecords, which the scheduler runs just
 * after an expiry. Ended boosts stay as history until trimHistory finds that all unlocked worlds
 * have collected since.
 */
#include "game/progression/boosts/BoostController.h"

#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/ShopController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/Folds.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/Picks.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Kestin::Orvale {

namespace {

constexpr auto refreshDelay = TimeSpan::fromSeconds(0.5);  // so that the refresh is sure to find the boost ended

int contentOrZero(const SingleSeqPtr<int>& points) {
    return points->tryGetContent().value_or(0);
}

// The permanent bonus is added to the boosts' sum, not multiplied: boosts of 2 and 3 with a
// permanent 4 give 9, and with nothing at all the 0 is raised to 1.
int withPermanentIncome(int boostPoints) {
    return std::max(1, boostPoints + contentOrZero(ShopController::instance().foreverIncomeMultiplier()));
}

}  // namespace

BoostController& BoostController::instance() {
    static auto& controller = *new BoostController;
    return controller;
}

// The views are built from boostMultiplierSet, so that member must stay declared before them in
// the class. Multiplier and id only break ties between boosts that expire together, which keeps
// the order definite.
BoostController::BoostController()
    : boostMultiplierSet(RecordSet<Guid, BoostMultiplierRecord>::create(&BoostMultiplierRecord::uniqueId)),
      activeBoosts(boostMultiplierSeq() | filterBy([](const BoostRecordPtr& boost) { return boost->active; }) |
                   sortBy([](const BoostRecordPtr& boost) { return boost->expiryTime(); },
                          [](const BoostRecordPtr& boost) { return boost->multiplier; },
                          [](const BoostRecordPtr& boost) { return boost->uniqueId; })),
      firstActiveBoost(activeBoosts | takeFirst()),
      activeTotal(activeBoosts | map([](const BoostRecordPtr& boost) { return boost->multiplier; }) |
                  reduce(std::plus<int>())),
      boostsByKey(boostMultiplierSeq() | groupBy([](const BoostRecordPtr& boost) { return boost->key; })),
      boostScheduler(SchedulerFactory::makeScheduler<SynchronizedScheduler>()) {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void BoostController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    awaitingClock = profile.Boost;
    // The exchange empties awaitingClock before the set is filled, so knownBoosts does not list a
    // boost from both places.
    onSynchronizedReg =
        SynchronizedTime::registerOnSynchronizeOnce([this] { setupBoostRecords(std::exchange(awaitingClock, {})); });
    clearBoostReg = UserProfileController::instance().worldRecordMap()->onAnyChange([this] { trimHistory(); });
}

void BoostController::save(ProfileData& profile) const {
    profile.Boost = knownBoosts();
}

void BoostController::clearListener() {
    clearBoostReg = {};
    onSynchronizedReg = {};
    boostScheduler.clear();
}

void BoostController::reset() {
    boostMultiplierSet->clear();
    awaitingClock.clear();
    earliestCollection.reset();
}

void BoostController::setupBoostRecords(const std::vector<BoostRecordPtr>& records) {
    for (const BoostRecordPtr& saved : records) {
        // Loaded records are shared and const, so a copy takes the flag, which is not saved and
        // must be worked out anew. Ended boosts join the set too, as history.
        const auto boost = saved->Clone();
        boost->active = boost->isActive();
        if (boost->active)
            addBoostSchedule(*boost);
        boostMultiplierSet->add(boost);
    }
}

void BoostController::activateBoost(int multiplier, int duration, BoostType type) {
    // The scheduler waits while the clock synchronises, and time added to a boost that ended long ago would be lost.
    refreshBoostRecords();

    const auto running = activeBoosts->toList();
    const auto same = std::ranges::find(running, BoostMultiplierRecord::genKey(type, multiplier, duration),
                                        &BoostMultiplierRecord::key);
    std::shared_ptr<BoostMultiplierRecord> boost;
    if (same != running.end()) {
        boost = (*same)->Clone();
        // The start stays and the length grows, so the time left is kept: 7200 seconds begun at
        // 10:00 and extended at 11:00 become 14400 and end at 14:00. The key still holds the first
        // 7200, so the next such call finds this boost again.
        boost->duration += duration;
    } else {
        boost = std::make_shared<BoostMultiplierRecord>(ensureNewID(), multiplier, duration, type);
        boost->active = true;
    }
    // An extended boost keeps its earlier task as well; that one finds the boost still running and
    // leaves it active.
    addBoostSchedule(*boost);
    boostMultiplierSet->upsert(boost);
    boostActivated.fire(boost);
}

void BoostController::addBoostSchedule(const BoostMultiplierRecord& record) {
    boostScheduler.addTask(record.expiryTime() + refreshDelay, [this] { refreshBoostRecords(); });
}

void BoostController::refreshBoostRecords() {
    // Walks a list taken beforehand, because each update takes its boost out of activeBoosts.
    for (const BoostRecordPtr& boost : activeBoosts->toList())
        if (boost->isEnded())
            boostMultiplierSet->update(boost->uniqueId, [](BoostMultiplierRecord& ended) { ended.active = false; });
}

void BoostController::trimHistory() {
    std::optional<DateTime> earliest;
    for (const WorldRecordPtr& world : UserProfileController::instance().worldRecordMap()->Values())
        if (world->unlocked && (!earliest || world->lastCollected < *earliest))
            earliest = world->lastCollected;
    // Trims only if the earliest collection has moved; with no unlocked world there is none, and
    // the history stays whole.
    if (std::exchange(earliestCollection, earliest) != earliest && earliest)
        clearExpiredBoost(*earliest);
}

void BoostController::clearExpiredBoost(DateTime lastCollected) {
    boostMultiplierSet->removeWhere([&](const BoostRecordPtr& boost) { return boost->expiryTime() < lastCollected; });
}

Guid BoostController::ensureNewID() const {
    Guid id = Guid::newGuid();
    while (boostMultiplierSet->ContainsKey(id))
        id = Guid::newGuid();
    return id;
}

std::vector<BoostRecordPtr> BoostController::knownBoosts() const {
    std::vector<BoostRecordPtr> known = boostMultiplierSet->Values().toList();
    known.insert(known.end(), awaitingClock.begin(), awaitingClock.end());
    return known;
}

MapPtr<Guid, BoostRecordPtr> BoostController::boostMultiplierMap() const {
    return boostMultiplierSet;
}

SeqPtr<BoostRecordPtr> BoostController::boostMultiplierSeq() const {
    return boostMultiplierSet->values();
}

int BoostController::getCurrentMultiplier() const {
    return withPermanentIncome(contentOrZero(activeTotal));
}

int BoostController::getMultiplierAtTimeStamp(DateTime moment) const {
    if (moment == DateTime::minValue())
        return 1;
    int points = 0;
    // The start counts and the expiry does not, so a boost from 10:00 to 12:00 is in force at
    // 10:00 but no longer at 12:00.
    for (const BoostRecordPtr& boost : knownBoosts())
        if (boost->startTime() <= moment && moment < boost->expiryTime())
            points += boost->multiplier;
    return withPermanentIncome(points);
}

int BoostController::getIdleMutliplierAtTimeStamp(DateTime moment) const {
    const int income = getMultiplierAtTimeStamp(moment);
    const int permanentIdle = ShopController::instance().foreverIdleMultiplier().getValue();
    // An income of 1 counts as no bonus and adds nothing: with a permanent idle 3, income 1 gives
    // 3 and income 2 gives 5.
    return std::max(1, income == 1 ? permanentIdle : permanentIdle + income);
}

std::vector<DateTime> BoostController::getBoostTimeStampList(DateTime start) const {
    const DateTime now = SynchronizedTime::now();
    std::vector<DateTime> stamps{start, now};
    for (const BoostRecordPtr& boost : knownBoosts()) {
        if (boost->startTime() > start)
            stamps.push_back(boost->startTime());
        if (const DateTime expiry = boost->expiryTime(); start < expiry && expiry < now)
            stamps.push_back(expiry);
    }
    // unique drops only neighbouring equals, hence the sort. With start 10:00, a boost from 11:00
    // to 13:00 and now 15:00, the list is 10:00, 11:00, 13:00, 15:00.
    std::ranges::sort(stamps);
    stamps.erase(std::unique(stamps.begin(), stamps.end()), stamps.end());
    return stamps;
}

}  // namespace Kestin::Orvale
