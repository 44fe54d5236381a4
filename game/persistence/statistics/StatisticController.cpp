/*
 * Keeps the statistics in one map by name, which the game reads and writes through typed keys, and
 * converts between that map and the saved record. `initialize` clears the map and fills it from
 * the profile or from a new player's defaults; `save` reads it back and adds a summary of the
 * progress. Both go through `forEachField`, so loading and saving cover the same fields. The play
 * time and two moments are held beside the map and are cleared with it when the user is reset.
 */
#include "game/persistence/statistics/StatisticController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/config/CurrencyHelper.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/missions/Measures.h"
#include "game/world/idle/IdleCashController.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/Culture.h"

namespace Kestin::Orvale {

namespace {

/// Calls `visit` with the key of each single statistic and the field of the record that holds it.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    using Keys = StatisticController;
    // A single statistic missing from this list is neither loaded nor saved. The record is const
    // when loading and writable when saving, hence the template. Spent amounts and play time are
    // handled by the callers.
    visit(Keys::INSTALL_TIME, record.installTime);
    visit(Keys::GARDEN_UNLOCKED, record.gardenUnlocked);
    visit(Keys::EXPEDITION_UNLOCKED, record.expeditionUnlocked);
    visit(Keys::TV_FIRST_BOOST_UNLOCKED, record.tvFirstBoostUnlocked);
    visit(Keys::TOTAL_LOGIN_DAY, record.totalLoginDay);
    visit(Keys::LAST_REWARD_BOUNTY_TICKET_TIMESTAMP, record.lastRewardBountyTicketTimeStamp);
    visit(Keys::BOUNTY_MISSION_UNLOCKED, record.bountyMissionUnlocked);
    visit(Keys::RESEARCH_UNLOCKED, record.researchUnlocked);
    visit(Keys::ADVERTISEMENT_WATCHED, record.totalAdWatched);
    visit(Keys::FB_FIRST_LINKED, record.fbFirstLinked);
}

StatisticsRecord newPlayerRecord() {
    StatisticsRecord record;
    for (const CurrencyType currency : CurrencyHelper::SoftCurrencyTypes)
        record.spentCash[currency] = 0;
    for (const CurrencyType currency : CurrencyHelper::ResearchCurrencyTypes)
        record.spentCash[currency] = 0;
    record.installTime = record.lastRewardBountyTicketTimeStamp = SynchronizedTime::now();
    record.userName = "";
    return record;
}

/// What is held, and what is earned a second.
std::string describeCurrency(CurrencyType currency) {
    const CurrencyPtr held = InventoryController::instance().currencyMap()->getOrDefault(currency);
    // The parenthesis is kept even for a currency that was never held, since the overwrite popup
    // drops the last ")" to add its unit.
    if (!held)
        return "0 (0)";
    return formatText("{0} ({1})", BigIntegerExtension::toDisplayString(held->amount),
                      IdleCashController::instance().GetBoostedAllWorldIdleCashRate(currency).toString());
}

}  // namespace

StatisticKey<BigInteger> StatisticController::spent(CurrencyType currency) {
    // The enumerator's name is the key, so `Soft0` is kept under "Soft0", in the same map as the
    // named statistics; no other key may have that name.
    return {enumName(currency)};
}

StatisticController& StatisticController::instance() {
    static auto& controller = *new StatisticController;
    return controller;
}

StatisticController::StatisticController() : _statistics(MutableMap<std::string, Value>::create()) {
    // Dropping the registration keeps a later login from storing a user name in the cleared map.
    GameStateMachine::instance().onResetUser([this] { loginReg = nullptr; }, [this] { reset(); });
    FrameLoop::addSystem(FrameLoop::Phase::End, [this] {
        // Seconds become ticks, so a frame of 0.5 s adds half of `ticksPerSecond`; a fraction of a
        // tick is cut off in each frame.
        const float ticks = Time::deltaTime() * static_cast<float>(TimeSpan::ticksPerSecond);
        totalActivePlayTime += TimeSpan::fromTicks(truncateTo<std::int64_t>(ticks));
    });
}

void StatisticController::initialize(const ProfileData& profile) {
    // Without this, a statistic that the new profile lacks would keep its value from the previous
    // one.
    reset();

    const StatisticsRecord record = profile.Statistics ? *profile.Statistics : newPlayerRecord();
    for (const auto& [currency, amount] : record.spentCash)
        store(spent(currency).name, amount);
    forEachField(record, [this]<class T>(const StatisticKey<T>& key, const T& field) { store(key.name, field); });
    if (record.userName)
        store(USERNAME.name, *record.userName);
    totalActivePlayTime = record.totalActivePlayTime;

    // `savedAt` keeps the profile's moment for the summary, while `timestamp` is moved on to the
    // present by the next call. That call must follow the loading of the fields, because it adds
    // to the stored `TOTAL_LOGIN_DAY`.
    timestamp = savedAt = profile.Statistics ? profile.TimeStamp : SynchronizedTime::now();
    updateTimeStamp();

    loginReg = PlayFabController::instance().onLoginEvent().register_(
        [this](const ZuLoginResult& login) { store(USERNAME.name, login.displayName); });
}

void StatisticController::save(ProfileData& profile) {
    // Comes before the fields are read, so that a login day counted now is part of this save.
    updateTimeStamp();
    // Set before `generateStat` runs below, which dates the summary by it.
    savedAt = timestamp;

    const auto record = std::make_shared<StatisticsRecord>();
    // Goes over every currency; one that was never stored is written as zero.
    for (const CurrencyType currency : enumValues<CurrencyType>())
        record->spentCash[currency] = getStatistic(spent(currency));
    forEachField(*record, [this]<class T>(const StatisticKey<T>& key, T& field) { field = getStatistic(key); });
    record->totalActivePlayTime = totalActivePlayTime;

    profile.Statistics = record;
    profile.StatisticDisplay = std::make_shared<StatisticDisplay>(generateStat());
    profile.TimeStamp = timestamp;
}

void StatisticController::reset() {
    // The map is emptied, not replaced, because `statistics` hands out this same map and its
    // holders must go on seeing the present values.
    _statistics->clear();
    totalActivePlayTime = {};
    timestamp = savedAt = {};
}

void StatisticController::updateTimeStamp() {
    const DateTime now = SynchronizedTime::now();
    // The exchange stores the new moment whether or not a day is counted. A stamp of 23:00
    // yesterday lies before today's start, so at 08:00 a count of 4 becomes 5; a second call at
    // 09:00 compares 08:00 and adds nothing. An absence of several days still adds one.
    if (std::exchange(timestamp, now) < now.localStartOfDay())
        updateStatisticAction(TOTAL_LOGIN_DAY, [](int days) { return days + 1; });
}

MapPtr<std::string, Value> StatisticController::statistics() const {
    return _statistics;
}

void StatisticController::addAdWatch() {
    updateStatisticAction(ADVERTISEMENT_WATCHED, [](int watched) { return watched + 1; });
}

StatisticDisplay StatisticController::generateStat() const {
    auto& inventory = InventoryController::instance();
    return {
        .Soft0 = describeCurrency(CurrencyType::Soft0),
        .Soft1 = describeCurrency(CurrencyType::Soft1),
        .AgentCount = toText(inventory.agentMap()->Count()),
        .Hard = toText(inventory.getStackableAmount(TokenItem::genKey(TokenType::HardCurrency))),
        .UnlockedWorldCount = toText(Measures::unlockedWorldCount()),
        .TimeStamp = displayedMoment(savedAt),
    };
}

std::string StatisticController::displayedMoment(DateTime moment) {
    const DateTime reading = moment.localReading();
    const Culture& culture = Culture::current();
    return formatText("{0} {1}", culture.shortDate(reading), culture.shortTime(reading));
}

// An unknown name gives an empty value, which `getStatistic` turns into the zero of its type.
Value StatisticController::find(const std::string& name) const {
    return _statistics->getOrDefault(name);
}

void StatisticController::store(const std::string& name, Value value) {
    // Adds or replaces. The map does not know the type that belongs to a name, so each name must
    // be stored with the type of its key, as which `getStatistic` reads it.
    _statistics->upsert(name, std::move(value));
}

void StatisticController::requestSave() {
    // The result is dropped, so a caller of `setStatistic` does not learn whether the save
    // succeeded.
    AutoSaveController::instance().Save(true);
}

}  // namespace Kestin::Orvale
