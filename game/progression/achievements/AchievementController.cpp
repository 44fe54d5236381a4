/*
 * Keeps an observable set of achievement records and lets the rest of the game drive their
 * progress. initialize makes a record for each table row, lays the saved ones over them with
 * freshly measured progress, and then sets a watch for each achievement that still has a tier to
 * pay. From then on the watches report through updateProgressIfHigher or incrementProgress, while
 * claimReward pays a tier and moves claimedIndex. The uncleared view filters the same set, so a
 * record leaves it when its last tier is paid.
 */
#include "game/progression/achievements/AchievementController.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/missions/Measures.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Filter.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

CurrencyType currencyNamed(const std::string& id) {
    return EnumExtension::parseAsEnum<CurrencyType>(id, false);
}

// Levels 3, 7 and 5 give 7, and a map with no buildings gives 0.
template <class Record>
int highestLevel(const MapPtr<std::string, Record>& buildings) {
    int highest = 0;
    for (const Record& building : buildings->Values())
        highest = std::max(highest, building->level);
    return highest;
}

int unlockedAccessoryCount() {
    int count = 0;
    for (const AccessoryPtr& accessory : AccessoryController::instance().accessoryMap()->Values())
        count += !accessory->isLocked();
    return count;
}

// Works the figure out from scratch, where the watches of registerAchievement only follow changes.
// The two switches have to agree on what each type counts, or progress would jump at the next
// load. The id matters only to CurrentSoftCurrency and WorldProgress.
BigInteger measure(AchievementType type, const std::string& id) {
    switch (type) {
        using enum AchievementType;
    case BankLevel: return highestLevel(UserProfileController::instance().bankRecordMap());
    case ElevatorLevel: return highestLevel(UserProfileController::instance().elevatorRecordMap());
    case AgentLevel: return Measures::highestAgentLevel();
    case UniqueAgent: return GalleryController::instance().collectionSet()->Count();
    case CurrentSoftCurrency: return InventoryController::instance().getCurrency(currencyNamed(id));
    case UnlockedWorld: return Measures::unlockedWorldCount();
    case LoginDay: return StatisticController::instance().getStatistic(StatisticController::TOTAL_LOGIN_DAY);
    case UniqueAccessory: return unlockedAccessoryCount();
    case WorldProgress: return Measures::unlockedFloorCount(id);
    }
    // Reached only by a type that has no case above. The switch has no default, so a compiler that
    // checks enum switches can point out a new type that was forgotten.
    throw NotImplementedException(formatText("Not Implemented Achievement Type: {0} id: {1}", type, id));
}

// Takes the record by value, so the saved one in the profile stays as it was. Whatever progress
// the copy carried is overwritten.
AchievementPtr initRecordProgress(AchievementRecord record) {
    record.progressValue = measure(record.type, record.id);
    return std::make_shared<AchievementRecord>(std::move(record));
}

}  // namespace

AchievementController& AchievementController::instance() {
    static auto& controller = *new AchievementController;
    return controller;
}

AchievementController::AchievementController()
    : achievementSet(RecordSet<std::string, AchievementRecord>::create(&AchievementRecord::key)),
      uncleared(achievementSet->values() | filterBy([](const AchievementPtr& record) { return !record->cleared(); })) {
    // The first callback drops the watches and the second empties the set. A watch that fired on
    // the empty set would not find its key.
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void AchievementController::initialize(const ProfileData& profile) {
    // Makes a second load possible: watches and records of the one before must not mix with the
    // new ones.
    clearListener();
    reset();
    for (const AchievementInfo* row : AchievementInfoManager::instance().allValues()) {
        const AchievementRecord record(row->type, row->id);
        // The load itself counts a new login day, before any watch could hear of it.
        const bool measured = row->type == AchievementType::LoginDay;
        achievementSet->add(measured ? initRecordProgress(record) : std::make_shared<AchievementRecord>(record));
    }
    // A saved record takes the place of the blank one with the same key. One whose row has left
    // the table is passed over, since info() would throw for it.
    for (const AchievementPtr& saved : profile.Achievement)
        if (saved->isValid())
            achievementSet->upsert(initRecordProgress(*saved));
    // Has to come last: only uncleared records get a watch, and which ones those are depends on
    // the saved claimedIndex.
    registerProgressChanges();
}

// Drops records with no claim and no progress, as initialize makes them again from the table. One
// with progress 5 and no claim must stay: the 5 itself is not written, but initialize measures the
// saved records, and a blank one starts at zero.
void AchievementController::save(ProfileData& profile) const {
    profile.Achievement = achievementSet->Values().toList();
    std::erase_if(profile.Achievement,
                  [](const AchievementPtr& record) { return record->claimedIndex < 0 && record->progressValue <= 0; });
}

void AchievementController::clearListener() {
    regs.unregister();
}

void AchievementController::reset() {
    achievementSet->clear();
}

MapPtr<std::string, AchievementPtr> AchievementController::achievementMap() const {
    // The live set itself and not a copy, so a holder sees later claims and progress.
    return achievementSet;
}

// Pays one tier per call, even if the progress is enough for several. canClaim has to be asked
// first, because levelInfo() throws once no tier is left.
Validation<RewardPtr> AchievementController::claimReward(const std::string& key) {
    const AchievementPtr achievement = achievementSet->at(key);
    if (!achievement->canClaim())
        return Validation<RewardPtr>::failure(Claims::requirementNotMet());

    const auto granted = RewardDispatcher::dispatch(achievement->levelInfo().getReward(), true);
    // The index moves only after a payout without an error, so a failed claim can be tried again.
    // With claimedIndex 0 the tier at index 1 is paid, and the index becomes 1.
    if (!granted.hasException())
        achievementSet->update(achievement->key(), [](AchievementRecord& record) { ++record.claimedIndex; });
    return granted;
}

// Set once per load: an achievement cleared later keeps its watch until clearListener runs.
void AchievementController::registerProgressChanges() {
    for (const AchievementPtr& record : uncleared)
        regs.addRegistration(registerAchievement(record->type, record->id));
}

Registration AchievementController::registerAchievement(AchievementType type, const std::string& id) {
    // The callbacks outlive this call, so they hold their own copy of the key and look the record
    // up by it at each change.
    const std::string key = AchievementInfo::genKey(type, id);
    // raise takes an absolute figure and keeps the highest, so hearing the same one twice does
    // nothing. addOne counts events, so it fits only a source that reports each gain once.
    const auto raise = [this, key](const BigInteger& value) { updateProgressIfHigher(key, value); };
    const auto raiseToLevel = [raise](const auto&, const auto& building, const auto&) { raise(building->level); };
    const auto addOne = [this, key](const auto&...) { incrementProgress(key); };
    const auto& worlds = UserProfileController::instance();

    switch (type) {
        using enum AchievementType;
    case BankLevel: return worlds.bankRecordMap()->registerNewValue(raiseToLevel);
    case ElevatorLevel: return worlds.elevatorRecordMap()->registerNewValue(raiseToLevel);
    case AgentLevel: return Measures::watchAgentLevels(raise);
    case UniqueAgent: return GalleryController::instance().collectionSet()->registerAddedOnly(addOne);
    case CurrentSoftCurrency: return Measures::watchCurrency(currencyNamed(id), raise);
    case UnlockedWorld:
        return worlds.worldRecordMap()->registerUpdateOnly(
            [addOne](const std::string&, const WorldRecordPtr& now, const WorldRecordPtr& before) {
                // Other changes to a world's record arrive here too. Only the step from locked to
                // unlocked may count, or one world would be counted again at each update.
                if (now->unlocked && !before->unlocked)
                    addOne();
            });
    case LoginDay:
        // The statistic is a running total and not an event, so it goes through raise.
        return StatisticController::instance().statistics()->monitorNewValue(
            StatisticController::TOTAL_LOGIN_DAY.name, [raise](const Value& days) { raise(days.as<int>()); });
    case UniqueAccessory:
        return AccessoryController::instance().accessoryMap()->registerUpdateOnly(
            [addOne](const std::string&, const AccessoryPtr& now, const AccessoryPtr& before) {
                // The same rule as for worlds, told the other way round: locked before, and not
                // locked now.
                if (before->isLocked() && !now->isLocked())
                    addOne();
            });
    case WorldProgress: return Measures::watchUnlockedFloors(id, addOne);
    }
    throw NotImplementedException(formatText("Not Implemented Achievement Type: {0}", type));
}

// Progress does not fall here: with 500 of a currency reached and 400 of it then spent, it stays
// at 500 until a load measures anew. An equal value makes no update, so those who watch the set
// are not disturbed.
void AchievementController::updateProgressIfHigher(const std::string& key, const BigIntFloat& value) {
    if (value > achievementSet->at(key)->progressValue)
        achievementSet->update(key, [&](AchievementRecord& record) { record.progressValue = value; });
}

void AchievementController::incrementProgress(const std::string& key) {
    achievementSet->update(key, [](AchievementRecord& record) { ++record.progressValue; });
}

}  // namespace Kestin::Orvale
