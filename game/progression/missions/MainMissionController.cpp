/*
 * Tracks a single current mission and moves along the chain by id. A mission that starts is first
 * seeded from what the player has already achieved, and gets a listener only if that falls short
 * of its target. The listener either raises progress to a reported figure or adds an amount to it.
 * Updates publish a new record through `current`, and the one that reaches the target also drops
 * the listener. Claiming dispatches the reward and starts the next id, or sets `current` to null
 * at the end.
 */
#include "game/progression/missions/MainMissionController.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/missions/Measures.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Claims.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/observable/core/Map.h"

#include <optional>

namespace Kestin::Orvale {

namespace {

using Measures::Report;

/// The world, currency, kind of item, awaken level or rarity that the mission is about.
const std::string& subjectOf(const MainMissionInfo& mission) {
    return elementAt(mission.parameters, 0);
}

template <class E>
E subjectAs(const MainMissionInfo& mission) {
    return EnumExtension::parseAsEnum<E>(subjectOf(mission), false);
}

[[noreturn]] void failType(MainMissionType type) {
    throw ArgumentOutOfRangeException(formatText("Main Mission Type: {0}", type));
}

// A building without a record counts as level 0, so a mission about it can start before it is
// built.
template <class Record>
int levelIn(const MapPtr<std::string, Record>& buildings, const std::string& mapID) {
    const Record building = buildings->getOrDefault(mapID);
    return building ? building->level : 0;
}

/// What the player has achieved already; nothing for the types that count only what happens while they are current.
std::optional<BigInteger> seedOf(const MainMissionInfo& mission) {
    const auto& worlds = UserProfileController::instance();
    switch (mission.type) {
        using enum MainMissionType;
    case LevelUpAgent: return Measures::highestAgentLevel();
    case LevelUpBank: return levelIn(worlds.bankRecordMap(), subjectOf(mission));
    case LevelUpElevator: return levelIn(worlds.elevatorRecordMap(), subjectOf(mission));
    case UnlockFloor: return Measures::unlockedFloorCount(subjectOf(mission));
    case UnlockWorld: {
        const WorldRecordPtr world = worlds.worldRecordMap()->getOrDefault(subjectOf(mission));
        return world && world->unlocked ? 1 : 0;
    }
    case Gacha: return GachaController::instance().getGachaCount(subjectOf(mission));
    case CollectCurrency: return InventoryController::instance().getCurrency(subjectAs<CurrencyType>(mission));
    case Prestige: return PrestigeController::instance().prestigeMap()->getOrDefault(parseInt(subjectOf(mission)));
    case LevelUpTalent: return GalleryController::instance().totalTalentLevelSingleSeq()->tryGetContent().value_or(0);
    // These types have no total to read back, so their progress lives only in the record and its
    // save.
    case UseItem:
    case ActivateSkill:
    case OpenChest:
    case ClearExpedition:
    case Awaken:
    case SoulTransform: return std::nullopt;
    }
    failType(mission.type);
}

template <class Record>
Registration watchLevel(const MapPtr<std::string, Record>& buildings, const std::string& mapID, const Report& raise) {
    return buildings->monitorNewValue(mapID, [raise](const Record& building) { raise(building->level); });
}

Registration watchStacksUsed(StackableType type, const Report& add) {
    return InventoryController::instance().getStackableMap(type)->onAnyChange(
        [add](const std::string&, const StackablePtr& now, const StackablePtr& before) {
            // A missing record counts as an amount of 0. From 5 to 3 gives 2 used, and a removed
            // stack of 3 gives 3; from 2 to 6 gives -4, a gain, and is not reported.
            const int used = (before ? before->amount : 0) - (now ? now->amount : 0);
            if (used > 0)
                add(used);
        });
}

Registration watchItemsUsed(StackableType type, const Report& add) {
    switch (type) {
    case StackableType::InstantCash: return watchStacksUsed(type, add);
    // A boost counts when it is activated, whatever happens to its stack.
    case StackableType::Boost:
        return BoostController::instance().onBoostActivated().register_([add](const BoostRecordPtr&) { add(1); });
    default: throw ArgumentOutOfRangeException(formatText("No mission counts the use of {0} items.", type));
    }
}

}  // namespace

MainMissionController& MainMissionController::instance() {
    static auto& controller = *new MainMissionController;
    return controller;
}

MainMissionController::MainMissionController() {
    GameStateMachine::instance().onResetUser([this] { clearListener(); }, [this] { reset(); });
}

void MainMissionController::initialize(const ProfileData& profile) {
    clearListener();
    reset();
    const MainMissionRecord record = profile.MainMission
                                         ? *profile.MainMission
                                         : MainMissionRecord(MainMissionInfoManager::instance().getFirst().id);
    // Validity is checked first because `initMission` reads the table row, which throws for an
    // unknown id. An id past the end leaves no current mission.
    current.setValue(record.isValid() ? initMission(record) : nullptr);
}

void MainMissionController::save(ProfileData& profile) const {
    profile.MainMission = current.getValue();
    if (!profile.MainMission) {
        // One past the end, so that missions added by an update continue a finished chain.
        const int missionCount = static_cast<int>(MainMissionInfoManager::instance().allValues().size());
        // With 20 missions a finished chain is saved as id 21. That id is invalid on load until
        // the table has a mission 21, which then becomes the current one.
        profile.MainMission = std::make_shared<MainMissionRecord>(missionCount + 1);
    }
}

void MainMissionController::clearListener() {
    currMissionReg = nullptr;
}

void MainMissionController::reset() {
    // Set without a trigger, so observers are not told of the null in between.
    current.setValueNoTrigger(nullptr);
}

Validation<bool> MainMissionController::claimReward() {
    // The local pointer keeps the claimed record alive while `current` is replaced below.
    const MainMissionPtr mission = current.getValue();
    if (!mission || !mission->cleared())
        return Validation<bool>::failure(Claims::requirementNotMet());

    // The chain advances only if the dispatch succeeded; after a failure the mission stays current
    // and can be claimed again.
    return RewardDispatcher::dispatch(mission->info().getReward(), true).map([&](const RewardPtr&) {
        const bool continues = mission->hasNextMission();
        current.setValue(continues ? initMission(MainMissionRecord(mission->id + 1)) : nullptr);
        return continues;
    });
}

MainMissionPtr MainMissionController::initMission(MainMissionRecord record) {
    // For types with a total the seed replaces the saved progress, even downwards: with 600 saved
    // and 250 of the currency held, progress is 250. A mission that was saved as cleared is not
    // measured again, so spending the currency afterwards does not take it back.
    if (!record.cleared())
        record.progress = seedOf(record.info()).value_or(record.progress);
    // Checked again because the seed may have met the target, in which case there is nothing to
    // watch. A listener must not report while it is being registered: `current` still holds null
    // or the previous mission until the caller sets it.
    if (!record.cleared())
        currMissionReg = registerMainMission(record.info());
    return std::make_shared<MainMissionRecord>(std::move(record));
}

Registration MainMissionController::registerMainMission(const MainMissionInfo& mission) {
    // `raise` takes a whole figure and ignores lower ones, while `add` takes an increase. Passing
    // a total to `add` would count earlier progress twice.
    const Report raise = [this](const BigInteger& value) { updateProgressIfHigher(value); };
    const Report add = [this](const BigInteger& amount) { incrementProgress(amount); };
    auto& inventory = InventoryController::instance();
    const auto& worlds = UserProfileController::instance();

    switch (mission.type) {
        using enum MainMissionType;
    case LevelUpAgent: return Measures::watchAgentLevels(raise);
    case LevelUpBank: return watchLevel(worlds.bankRecordMap(), subjectOf(mission), raise);
    case LevelUpElevator: return watchLevel(worlds.elevatorRecordMap(), subjectOf(mission), raise);
    case UnlockFloor: return Measures::watchUnlockedFloors(subjectOf(mission), raise);
    case UnlockWorld:
        return worlds.worldRecordMap()->monitorNewValue(subjectOf(mission), [add](const WorldRecordPtr& world) {
            if (world->unlocked)
                add(1);
        });
    case Gacha:
        return inventory.agentMap()->registerAddedOnly(
            [raise, leastRarity = parseInt(subjectOf(mission))](ItemID, const AgentPtr& agent) {
                if (agent->agentInfo().rarity >= leastRarity)
                    raise(1);
            });
    case CollectCurrency: return Measures::watchCurrency(subjectAs<CurrencyType>(mission), raise);
    case UseItem: return watchItemsUsed(subjectAs<StackableType>(mission), add);
    case ActivateSkill:
        return inventory.characterMap()->registerUpdateOnly(
            [add](ItemID, const CharacterPtr& now, const CharacterPtr& before) {
                // Other changes to a character, such as a new level, also arrive here; only a
                // different invocation time means that a skill was used.
                if (now->lastSkillInvokedTime != before->lastSkillInvokedTime)
                    add(1);
            });
    case Prestige:
        return PrestigeController::instance().prestigeMap()->monitorNewValue(parseInt(subjectOf(mission)), raise);
    case OpenChest: return watchStacksUsed(StackableType::Chest, add);
    case ClearExpedition: return ExpeditionController::instance().onRedeemExpedition().register_([add] { add(1); });
    case Awaken:
        // Counts agents that enter the group of the given awaken level after the mission has
        // started.
        return inventory.getCharacterAwakenGroup(CharacterType::Agent, false)
            ->at(parseInt(subjectOf(mission)))
            ->registerAddedOnly([add](int, const CharacterPtr&) { add(1); });
    case LevelUpTalent: return GalleryController::instance().totalTalentLevelSingleSeq()->monitorNewValue(0, raise);
    case SoulTransform:
        // One event can carry several souls, and each of them counts.
        return inventory.soulTransformEvent().register_(
            [add](const std::vector<RewardPtr>& souls) { add(std::ssize(souls)); });
    }
    // Reached only by a type that has no case above, as each case returns.
    failType(mission.type);
}

void MainMissionController::incrementProgress(const BigInteger& amount) {
    updateMainMissionRecord(current.getValue()->progress + amount);
}

void MainMissionController::updateProgressIfHigher(const BigInteger& value) {
    // An agent may report a level below the best one so far. With progress 12, a report of 8
    // changes nothing and triggers no update.
    if (value > current.getValue()->progress)
        updateMainMissionRecord(value);
}

void MainMissionController::updateMainMissionRecord(BigInteger progress) {
    // Published records are shared as const, so the change is made on a copy that then replaces
    // the old one.
    const auto record = std::make_shared<MainMissionRecord>(*current.getValue());
    record->progress = std::move(progress);
    // The listener goes before the new record is published. An observer that claims at once would
    // start the next mission inside `setValue`, and clearing afterwards would remove that
    // mission's listener.
    if (record->cleared())
        clearListener();
    current.setValue(record);
}

}  // namespace Kestin::Orvale
