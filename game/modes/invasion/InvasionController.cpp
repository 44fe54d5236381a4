/*
 * Runs the weekly invasion: the backend's calendar becomes a set of regions, elapsed time wears
 * their hordes down, and the result moves the player's wave up or down for the next event.
 * `record` holds the event and `regions` its hordes, and both change by putting an altered copy in
 * place of the old record. Damage runs from DealMonsterDamage through applyDamage, which pays for
 * a fallen horde, to CheckAndSubmitScore once the whole wave is cleared. When a new event begins,
 * the old one is settled, submitted and scored before its regions go. Backend answers pass through
 * forThisProfile, which drops those asked for under an earlier profile.
 */
#include "game/modes/invasion/InvasionController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/modes/invasion/InvasionService.h"
#include "game/persistence/save/ProfileData.h"
#include "game/shop/products/ShopController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/numbers/ZuMath.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/views/MathOps.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Kestin::Orvale {
namespace {

using InvasionProtocol::LeaderboardEntry;

constexpr int leaderboardLength = 100;
// Of the full eleven regions, 9 cleared or fewer lose a wave, 10 keep it and 11 win the next one;
// see moveScore.
constexpr int mostClearedRegionsOfALostWave = 9;
constexpr double firstDamageDelay = 1.5;  // seconds
// A forecast beyond this, 8,640,000 seconds, counts as never.
constexpr TimeSpan longestForecast = TimeSpan::fromDays(100);
constexpr TimeSpan breakBetweenEvents = TimeSpan::fromHours(12);

RegionPtr makeRegion(int regionIndex, RegionState state, const InvasionMultiplierInfo& wave, DateTime start) {
    const InvasionRegionInfo& info = InvasionRegionInfoManager::instance().at(regionIndex);
    const bool heavy = state == RegionState::HeavyInvasion;

    auto region = std::make_shared<RegionRecord>(regionIndex);
    region->state = state;
    region->monsterCount =
        BigInteger(BigIntFloat(heavy ? wave.heavyInvasionMonsterCountMultiplier : wave.monsterCountMultiplier) *
                   info.monsterCount);
    region->monsterHp =
        (heavy ? wave.heavyInvasionMonsterHealthMultiplier : wave.monsterHealthMultiplier) * info.monsterBaseHealth;
    region->currentTotalMonsterHp = region->totalMonsterHp();
    // A region made before the start must not count the preparation as fighting time, and one made
    // later starts from now.
    region->lastUpdateTime = std::max(SynchronizedTime::now(), start);
    return region;
}

// For example, 1000 hit points at 10 a second fall in 100 seconds. Without damage the answer is
// the maximum date, which also avoids a division by zero.
DateTime forecastClearTime(const BigInteger& hitPoints, const BigIntFloat& dps) {
    if (dps <= 0)
        return DateTime::maxValue();
    const float seconds = static_cast<float>(hitPoints / dps);
    return seconds > longestForecast.totalSeconds() ? DateTime::maxValue()
                                                    : SynchronizedTime::now().addSeconds(seconds);
}

// Item ids that the inventory does not hold are skipped, so the result can be shorter than the
// list.
std::vector<AgentPtr> ownedAgents(const std::vector<ItemID>& itemIDs) {
    std::vector<AgentPtr> agents;
    for (const ItemID itemID : itemIDs) {
        if (AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(itemID))
            agents.push_back(std::move(agent));
    }
    return agents;
}

}  // namespace

InvasionController& InvasionController::instance() {
    // Never destroyed, so the callbacks that capture `this` stay valid until the process ends.
    static auto& controller = *new InvasionController;
    return controller;
}

InvasionController::InvasionController()
    : record(MutableSingleSeq<InvasionPtr>::create(std::make_shared<InvasionRecord>())),
      regions(RecordSet<int, RegionRecord>::create([](const RegionPtr& region) { return region->regionIndex; })),
      clearedCount(regions->values() | countBy([](const RegionPtr& region) { return region->cleared; })),
      leaderboard(MutableSeq<LeaderboardRow>::create()), rank(MutableSingleSeq<Rank>::create({-1, 1})) {
    GameStateMachine::instance().onResetUser(
        [this] {
            // Answers still on their way for the old user no longer match this number and are
            // aborted.
            ++loadNumber;
            CancelDamageSchedule();
        },
        [this] { reset(); });
}

/// The rank is the player's: the next account must not see it, nor wait out the last read's twenty minutes.
void InvasionController::reset() {
    // Otherwise CheckAndSubmitScore could hand the next account the submission of this one.
    submission = nullptr;
    regions->clear();
    record->setContent(std::make_shared<InvasionRecord>());
    leaderboard->clear();
    rank->setContent({-1, 1});
    LastRefreshLeaderboard = DateTime::minValue();
}

void InvasionController::initialize(const ProfileData& profile) {
    // Loading a profile counts as a change of profile too, even without a reset before it.
    ++loadNumber;
    submission = nullptr;
    InventoryController::instance().ClearInvasionTowerDictionary();

    const InvasionRecord fresh;
    const InvasionRecord& saved = profile.Invasion ? *profile.Invasion : fresh;
    auto loaded = std::make_shared<InvasionRecord>(saved);
    // The live regions are kept in `regions`; the record carries them only inside a profile, where
    // save() puts them back.
    loaded->regions.reset();
    record->setContent(std::move(loaded));

    regions->clear();
    if (saved.regions)
        regions->upsertRange(*saved.regions);
    // Rebuilds the inventory's view of which agent stands where, so it has to follow the loading
    // of the regions.
    InventoryController::instance().ResetTowerRegionDict(*regions);
}

void InvasionController::save(ProfileData& profile) const {
    auto saved = std::make_shared<InvasionRecord>(*invasionRecord());
    saved->regions.emplace();
    for (const RegionPtr& region : regions->Values()) {
        auto copy = std::make_shared<RegionRecord>(*region);
        // Worked out here because it needs the clock; writeJson later takes the stored value.
        copy->timeUntilWinAtSave = region->timeUntilWin();
        saved->regions->push_back(std::move(copy));
    }
    profile.Invasion = std::move(saved);
}

IInvasionService& InvasionController::service() const {
    return service_ ? *service_ : InvasionService::instance();
}

/// Aborts an answer that arrives after another profile has taken this one's place.
template <class T>
Future<T> InvasionController::forThisProfile(const Future<T>& answer) const {
    // The number is copied when the question is asked and compared when the answer comes: asked
    // under 3, answered under 4, it is aborted.
    return answer.flatmap([this, asked = loadNumber](const T& value) -> Future<T> {
        return asked == loadNumber ? Futures::success(value) : Future<T>(Futures::abort());
    });
}

// The event

SingleSeqPtr<InvasionPtr> InvasionController::invasionRecordSeq() const {
    return record;
}

InvasionPtr InvasionController::invasionRecord() const {
    return record->content();
}

const InvasionMultiplierInfo& InvasionController::waveInfo() const {
    const InvasionMultiplierInfoManager& waves = InvasionMultiplierInfoManager::instance();
    // Scores count from 1 and the table's waves from 0, so score 5 looks for wave 4. If the table
    // ended at wave 2, that row would be taken; of two equally near rows, the one met first stays.
    const std::int64_t wanted = std::int64_t{invasionRecord()->score} - 1;
    const InvasionMultiplierInfo* nearest = &waves.getFirst();
    for (const InvasionMultiplierInfo* row : waves.allValues()) {
        if (std::abs(row->wave - wanted) < std::abs(nearest->wave - wanted))
            nearest = row;
    }
    return *nearest;
}

TimeSpan InvasionController::GetCountDownDate() const {
    const InvasionPtr event = invasionRecord();
    const DateTime now = SynchronizedTime::now();
    // After a load the start is still a placeholder in the year 9999, and the validity check keeps
    // it out of the countdown.
    if (now < event->startTime() && event->isValid())
        return event->startTime() - now;
    const TimeSpan untilEnd = event->expiryTime() - now;
    // Past the end `untilEnd` is negative: two hours after it, -2 + 12 leaves 10 hours until the
    // next event. Once the break is over as well, the result is negative.
    return now < event->expiryTime() ? untilEnd : untilEnd + breakBetweenEvents;
}

// The subscription adds 2 to the permanent multiplier rather than doubling it: 3 and a
// subscription make 5, a subscription alone 2, and neither 1.
int InvasionController::GetRewardMultiplier() const {
    const ShopController& shop = ShopController::instance();
    const int subscribed = shop.isSubscribing(SubscriptionType::DoubleInvasionToken) ? 2 : 0;
    return std::max(1, shop.invasionTokenMultiplier_Forever()->tryGetContent().value_or(0) + subscribed);
}

Future<bool> InvasionController::RefreshInvasionData() {
    if (const InvasionPtr event = invasionRecord(); event->isValid() && !event->isEnded()) {
        TriggerRegionsUpdate();
        FetchInfo();
        return Futures::sFalse();
    }
    // The screen is told at once, before the backend has answered.
    FetchInfo();
    return forThisProfile(service().GetInvasionData()).flatmap([this](const Calendar& calendar) {
        return Futures::exceptionToFailure([&] {
            if (isNewEvent(calendar))
                return switchTo(calendar);
            UpdateOnRefresh(calendar, false);
            return Futures::sFalse();
        });
    });
}

// An event has to end later and carry a higher index, so a mere change of the end date updates the
// present event instead of starting another. With an index of 0 no event is known yet, and the
// later end is enough.
bool InvasionController::isNewEvent(const Calendar& calendar) const {
    const InvasionPtr event = invasionRecord();
    return DateTime::fromUnixMilliseconds(calendar.eventEndDate) > event->expiryTime() &&
           (event->index <= 0 || event->index < calendar.invasionIndex);
}

Future<bool> InvasionController::switchTo(const Calendar& calendar) {
    // After a restart the old event's start is not known, but no region's `lastUpdateTime` lies before it.
    for (const int regionIndex : regions->Keys().toList())
        applyDamage(regions->at(regionIndex), DateTime::minValue());

    // The submission reads the old score and regions, so all that replaces them waits for it. If
    // it fails, the old event stays and a later refresh tries the switch again.
    return CheckAndSubmitScore().tryMap([this, calendar] {
        if (!isNewEvent(calendar))
            return false;  // another refresh has made the switch meanwhile
        // The order matters: moveScore counts the cleared regions, which ResetInvasion removes,
        // and UpdateOnRefresh generates new ones only if it finds none.
        moveScore();
        ResetInvasion();
        UpdateOnRefresh(calendar, true);
        return true;
    });
}

// Without regions nothing was played and the score stays. Wave 1 cannot be lost, and the last row
// of the table is the ceiling: with 50 rows, a cleared wave 50 stays 50.
void InvasionController::moveScore() {
    const int score = invasionRecord()->score;
    const auto waveCount = std::ssize(InvasionMultiplierInfoManager::instance().allValues());
    if (!regions->empty() && score >= 2 && clearedCount->content() <= mostClearedRegionsOfALostWave)
        UpdateInvasionRecord([](InvasionRecord& event) { --event.score; });
    else if (clearedWave())
        UpdateInvasionRecord(
            [&](InvasionRecord& event) { event.score = IntExtension::toByteSafe(std::min(score + 1L, waveCount)); });
}

void InvasionController::UpdateOnRefresh(const Calendar& calendar, bool resetSubmitted) {
    UpdateInvasionRecord([&](InvasionRecord& event) {
        event.index = calendar.invasionIndex;
        // The wave cannot run ahead of the calendar: in event 4 it is at most 5.
        event.score = IntExtension::toByteSafe(std::min<std::int64_t>(event.score, calendar.invasionIndex + 1L));
        event.list = calendar.list;
        event.currentInvasionStartDate = DateTime::fromUnixMilliseconds(calendar.eventStartDate);
        event.currentInvasionEndDate = DateTime::fromUnixMilliseconds(calendar.eventEndDate);
        event.submitted = event.submitted && !resetSubmitted;
    });
    // Regions loaded from the profile for the running event keep their damage; a new set is made
    // only if there are none and the event has not ended.
    if (!regions->empty() || invasionRecord()->isEnded())
        TriggerRegionsUpdate();
    else
        GenerateNewInvasion();
}

// Needs the record brought up to date first, as the score picks the wave's row and the list its
// regions. The first 3 of the list become heavy and the next 8 small; a shorter list gives fewer
// regions.
void InvasionController::GenerateNewInvasion() {
    const InvasionPtr event = invasionRecord();
    Logging::log(fmt::format("Generate New Regions Set From Invasion Record: Score {}", event->score));

    std::vector<RegionPtr> invaded;
    for (const int regionIndex : event->list) {
        if (invaded.size() == HEAVY_INVASION_COUNT + SMALL_INVASION_COUNT)
            break;
        const auto state =
            invaded.size() < HEAVY_INVASION_COUNT ? RegionState::HeavyInvasion : RegionState::SmallInvasion;
        invaded.push_back(makeRegion(regionIndex, state, waveInfo(), event->startTime()));
    }
    regions->clear();
    regions->upsertRange(invaded);
    InventoryController::instance().ClearInvasionTowerDictionary();
}

void InvasionController::TriggerRegionsUpdate() {
    // Puts the same records back, with no value changed, so that the observable set passes an
    // update on.
    regions->upsertRange(regions->Values().toList());
}

void InvasionController::FetchInfo() {
    infoFetched.fire();
}

// Leaves the record alone, so the score that moveScore has just set survives.
void InvasionController::ResetInvasion() {
    Logging::log("Clear Invasion Regions");
    regions->clear();
    InventoryController::instance().ClearInvasionTowerDictionary();
}

// The fresh record has score 1, index 0 and an end in 1900, so the next refresh asks the backend
// and takes a current event as new.
void InvasionController::resetInvasionData() {
    regions->clear();
    record->setContent(std::make_shared<InvasionRecord>());
}

// The regions

MapPtr<int, RegionPtr> InvasionController::regionRecordMap() const {
    return regions;
}

bool InvasionController::clearedWave() const {
    // An empty set would pass the count, 0 of 0, and must not be taken for a win.
    return !regions->empty() && clearedCount->content() >= regions->Count();
}

void InvasionController::RegionSelectTower(int regionIndex, const std::vector<AgentPtr>& towerList) {
    DealMonsterDamage(regionIndex);  // at the old rate, up to now
    UpdateTowers(regionIndex, &towerList);
}

Future<bool> InvasionController::DealMonsterDamage(int regionIndex) {
    if (isPreparation())
        return Futures::sFalse();
    const RegionPtr region = regions->getOrDefault(regionIndex);
    if (!region) {
        Logging::logError(fmt::format("Deal Damage on Inactive Invasion Region: {}", regionIndex));
        return Futures::sFalse();
    }
    // Time before the event's start does not count. A region that is already cleared goes straight
    // on to the submission, which gives one that failed earlier another try.
    const bool wasUpToDate = !region->cleared && !applyDamage(region, invasionRecord()->startTime());
    // True here means that there was nothing to deal; otherwise the result tells whether the score
    // was submitted.
    return wasUpToDate ? Futures::sTrue() : CheckAndSubmitScore();
}

/// False if the region is cleared already or no time has passed for it.
bool InvasionController::applyDamage(RegionPtr region, DateTime notBefore) {
    // The horde takes no damage after the event's end, however late the player returns.
    const DateTime damageTime = std::min(SynchronizedTime::now(), invasionRecord()->expiryTime());
    if (region->cleared || damageTime <= region->lastUpdateTime)
        return false;

    if (region->totalDps.IsZero() || region->currentTotalMonsterHp <= 0) {
        // The time moves on even without damage; otherwise agents posted later would be credited
        // with the idle hours.
        UpdateRegionRecord(region->regionIndex, [&](RegionRecord& copy) { copy.lastUpdateTime = damageTime; });
        return true;
    }

    // Counts from the later of the last update and `notBefore`. Last updated at 10:00 with a start
    // at 12:00, a look at 12:05 counts 300 seconds. The check above ensures that the clamp's lower
    // bound is not above its upper one.
    const TimeSpan elapsed = damageTime - std::clamp(notBefore, region->lastUpdateTime, damageTime);
    // At 2.5 damage a second, 300 seconds take 750 from 1000 and leave 250. Exactly 0 counts as
    // cleared.
    const BigInteger rest = region->currentTotalMonsterHp - BigInteger(region->totalDps * elapsed.totalSeconds());
    const bool cleared = rest <= 0;
    // Paid once per region, because a cleared one returns at the top. The reward depends on the
    // present score, so this must happen before the score moves.
    if (cleared)
        GiveClearRegionReward(*region);
    UpdateRegionRecord(region->regionIndex, [&](RegionRecord& copy) {
        copy.currentTotalMonsterHp = cleared ? BigInteger() : rest;
        copy.cleared = cleared;
        copy.lastUpdateTime = damageTime;
    });
    // The time just settled was charged at the old rate; changes in the agents' strength count
    // from here on, and the forecast follows the remaining hit points.
    if (!cleared)
        UpdateTowers(region->regionIndex, nullptr);
    return true;
}

// Damage depends on the time passed, not on how often this runs. Once the score is submitted there
// is nothing left to do and the repeating task is stopped; a cleared wave not yet submitted is
// tried again at each run.
Future<std::vector<bool>> InvasionController::AllRegionDealMonsterDamage() {
    std::vector<Future<bool>> steps;
    if (invasionRecord()->submitted) {
        CancelDamageSchedule();
    } else if (clearedWave()) {
        steps.push_back(CheckAndSubmitScore());
    } else {
        for (const int regionIndex : regions->Keys().toList())
            steps.push_back(DealMonsterDamage(regionIndex));
    }
    return Futures::sequence(steps);
}

/// Without new agents it only works the figures of the present ones out again.
void InvasionController::UpdateTowers(int regionIndex, const std::vector<AgentPtr>* newAgents) {
    const RegionPtr region = regions->getOrDefault(regionIndex);
    if (!region)
        return Logging::logError(fmt::format("Updating Tower List for Inactive Invasion Region: {}", regionIndex));

    BigIntFloat totalDps;
    std::vector<ItemID> itemIDs;
    // A null pointer keeps the present agents, while an empty list withdraws them all.
    for (const AgentPtr& agent : newAgents ? *newAgents : ownedAgents(region->towerList)) {
        totalDps += agent->getDps();
        itemIDs.push_back(agent->itemID);
    }
    // Takes the old and the new list, so the inventory can release the agents who leave and enter
    // those who come.
    if (newAgents)
        InventoryController::instance().UpdateInvasionTower(regionIndex, region->towerList, itemIDs);

    UpdateRegionRecord(regionIndex, [&](RegionRecord& copy) {
        if (newAgents)
            copy.towerList = itemIDs;
        copy.totalDps = totalDps;
        // Uses the copy's hit points with the new rate: 250 left at 2.5 a second are due in 100
        // seconds.
        copy.expectedClearTime = forecastClearTime(copy.currentTotalMonsterHp, totalDps);
    });
}

void InvasionController::GiveClearRegionReward(const RegionRecord& region) {
    const InvasionMultiplierInfo& wave = waveInfo();
    const RewardPtr reward = RewardDispatcher::decodeReward(
        region.state == RegionState::SmallInvasion ? wave.normalReward : wave.heavyReward);
    const Validation<bool> paid = InventoryController::instance().dispatchReward(
        RewardDispatcher::multiply(reward, static_cast<float>(GetRewardMultiplier())));
    // A failed payment is logged and not passed on, so the damage update that called this still
    // completes.
    if (paid.hasException())
        Logging::logException(paid.exception());
}

void InvasionController::RestartDamageSchedule() {
    // Without this a second call would leave two repeating tasks running.
    CancelDamageSchedule();
    scheduledDamageTask = FrameTimeScheduler::Shared().addRepeatingTask(firstDamageDelay, HP_CALCULATION_INTERVAL,
                                                                        [this] { AllRegionDealMonsterDamage(); });
}

void InvasionController::CancelDamageSchedule() {
    // Runs the cancel action that the scheduler returned for the task.
    scheduledDamageTask.dispatch();
}

// The leaderboard

SeqPtr<InvasionController::LeaderboardRow> InvasionController::leaderboardSeq() const {
    return leaderboard;
}

SingleSeqPtr<InvasionController::Rank> InvasionController::userRank() const {
    return rank;
}

void InvasionController::RefreshLeaderboard(bool forceRefresh) {
    // After a reset the last refresh lies at the minimum date, so the next call goes through.
    if (!forceRefresh && Clock::utcNow() - LastRefreshLeaderboard < RefreshLeaderboardInterval)
        return;
    forThisProfile(service().GetLeaderboardPopulations(leaderboardLength))
        .onSuccess([this](const std::vector<LeaderboardEntry>& top) {
            std::vector<LeaderboardRow> rows;
            for (const LeaderboardEntry& entry : top)
                rows.emplace_back(entry.displayName, IntExtension::toByteSafe(entry.score));
            leaderboard->replaceWith(rows);
            // Set when the list arrives, not when it is asked for, so a failed read does not start
            // the twenty minutes.
            LastRefreshLeaderboard = Clock::utcNow();
        });
    forThisProfile(service().GetPlayerRanking()).onSuccess([this](const std::optional<LeaderboardEntry>& own) {
        // Positions count from 0 and places from 1: position 0 is shown as place 1.
        rank->setContent(own ? Rank(own->position + 1, IntExtension::toByteSafe(own->score)) : Rank(-1, 0));
    });
}

Future<bool> InvasionController::CheckAndSubmitScore() {
    if (!clearedWave() || invasionRecord()->submitted)
        return Futures::sFalse();
    // Several regions can ask in the same round; they share the submission under way, so the score
    // is sent once. A completed one that failed is replaced by a new try.
    if (submission && !submission.isCompleted())
        return submission;

    submission = forThisProfile(service().SubmitScore(IntExtension::toByteSafe(invasionRecord()->score)))
                     .map([this](int recorded) {
                         RefreshLeaderboard(true);
                         UpdateInvasionRecord([recorded](InvasionRecord& event) {
                             event.submitted = true;
                             // The backend's score wins if the table has its row: a recorded 7
                             // needs wave 6. Otherwise the local score stands.
                             if (InvasionMultiplierInfoManager::instance().containsKey(recorded - 1))
                                 event.score = recorded;
                         });
                         return true;
                     });
    return submission;
}

// Readers share pointers to constant records, so a pointer fetched earlier keeps the old values
// and must be fetched again after a change.
void InvasionController::UpdateInvasionRecord(const std::function<void(InvasionRecord&)>& change) {
    auto copy = std::make_shared<InvasionRecord>(*invasionRecord());
    change(*copy);
    record->setContent(std::move(copy));
}

void InvasionController::UpdateRegionRecord(int regionIndex, const std::function<void(RegionRecord&)>& change) {
    if (regions->ContainsKey(regionIndex))
        regions->update(regionIndex, change);
    else
        Logging::logError(fmt::format("Updating Inactive Invasion Region: {}", regionIndex));
}

}  // namespace Kestin::Orvale
