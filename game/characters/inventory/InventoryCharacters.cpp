// The inventory's characters: their views, their assignments and the timing of their skills.

#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/modes/invasion/InvasionRecord.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/views/Casts.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/IndexedCollection.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale {

namespace {

// Groups the copies by table id and sorts each group by level, then by item id, so copies of equal
// level keep a fixed order. Item 9 at level 5, item 12 at level 3 and item 4 at level 3 come out
// as 4, 12, 9.
GroupPtr<std::string, AgentPtr> groupCopies(const MapPtr<ItemID, AgentPtr>& agents) {
    return agents->values() | groupBy(&AgentItem::id) |
           mapValue([](const SeqPtr<AgentPtr>& copies) -> SeqPtr<AgentPtr> {
               return copies | sortBy(&AgentItem::level, &AgentItem::itemID);
           });
}

/// Reports the character of each record of a map as it comes and goes.
template <class Key, class Record, class CharacterOf>
Registration watchWorkers(const MapPtr<Key, Record>& workplaces, CharacterOf characterOf,
                          std::function<void(ItemID, bool busy)> setBusy) {
    return workplaces->onAnyChange([=](const Key&, const Record& now, const Record& before) {
        // Either side may be null, when a record is added or removed, and 0 then stands for
        // nobody, just as in a record without a character.
        const ItemID arriving = now ? std::invoke(characterOf, now) : 0;
        const ItemID leaving = before ? std::invoke(characterOf, before) : 0;
        // A record can change in other ways while its character stays, and then nobody's flag is
        // touched. When 7 gives way to 9, 7 is freed and 9 becomes busy; when 7 leaves an empty
        // place, the second call passes 0.
        if (arriving != leaving) {
            setBusy(leaving, false);
            setBusy(arriving, true);
        }
    });
}

}  // namespace

// Views

MapPtr<ItemID, CharacterPtr> InventoryController::characterMap() const {
    return characters;
}

MapPtr<ItemID, CharacterPtr> InventoryController::getCharacterMap(CharacterType type, bool availableOnly) {
    // The first request for a pair of type and flag inserts a null entry, which is filled below;
    // later requests share that view.
    auto& view = characterViews[{type, availableOnly}];
    if (!view)
        view = characters | filterBy([=](const CharacterPtr& character) {
                   // Without `availableOnly` the busy flag plays no part: a busy agent is in the
                   // view for {Agent, false} but not in the one for {Agent, true}.
                   return character->type() == type && !(availableOnly && character->isBusy);
               });
    return view;
}

// Builds on the shared view of the same key, so type and availability are filtered in one place.
GroupPtr<int, CharacterPtr> InventoryController::getCharacterAwakenGroup(CharacterType type, bool availableOnly) {
    auto& group = awakenGroups[{type, availableOnly}];
    if (!group)
        group = getCharacterMap(type, availableOnly)->values() |
                groupBy([](const CharacterPtr& character) { return character->info().awaken; });
    return group;
}

// The cast relies on the view beneath it, which lets through only characters of type Agent.
MapPtr<ItemID, AgentPtr> InventoryController::agentMap() {
    if (!agents)
        agents = getCharacterMap(CharacterType::Agent, false) | castToCovariant<AgentItem>();
    return agents;
}

GroupPtr<std::string, AgentPtr> InventoryController::sortedAgentIdGroup() {
    if (!agentsById)
        agentsById = groupCopies(agentMap());
    return agentsById;
}

GroupPtr<std::string, AgentPtr> InventoryController::availableSortedAgentIdGroup() {
    if (!availableAgentsById)
        availableAgentsById = groupCopies(getCharacterMap(CharacterType::Agent, true) | castToCovariant<AgentItem>());
    return availableAgentsById;
}

// Floors without a character must be dropped before the re-indexing: they all carry the id 0 and
// would clash on that one key.
MapPtr<ItemID, FloorRecordPtr> InventoryController::agentFloorMap() {
    if (!agentFloors)
        agentFloors = UserProfileController::instance().floorRecordMap() |
                      filterBy([](const FloorRecordPtr& floor) { return floor->characterID != 0; }) |
                      reIndexBy(&FloorRecord::characterID);
    return agentFloors;
}

// Sorts a copy of the list, so the shared view keeps its order. A negative count gives an empty
// list, and one above the number held gives all agents. Levels 3, 9 and 5 with a count of 2 give 9
// and 5.
std::vector<AgentPtr> InventoryController::getHighestLevelAgentList(int count) {
    std::vector<AgentPtr> best = agentMap()->Values().toList();
    std::ranges::stable_sort(best, std::greater(), &AgentItem::level);
    best.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(best)));
    return best;
}

// New characters

Validation<CharacterPtr> InventoryController::addCharacterItem(const std::string& id, CharacterType type) {
    Logging::log(formatText("Adding Character Item: id = {0}, ", id));
    // Both checks come before an id is drawn or anything is stored, so a refused request leaves
    // the inventory as it was.
    if (!isEnumDefined(type))
        return Validation<CharacterPtr>::failure("Invalid Character type");
    if (!hasCharacterRow(type, id))
        return Validation<CharacterPtr>::failure(KeyNotFoundException(formatText("Invalid {0} ID: {1}", type, id)));

    const CharacterPtr character = CharacterItem::create(type, ensureNewID(), id);
    characters->add(character);
    return Validation<CharacterPtr>::success(character);
}

bool InventoryController::isValid(const CharacterReward& reward) const {
    return hasCharacterRow(reward.characterType, reward.id);
}

bool InventoryController::hasCharacterRow(CharacterType type, const std::string& id) {
    switch (type) {
    case CharacterType::Agent: return AgentInfoManager::instance().containsKey(id);
    case CharacterType::BankManager: return BankManagerInfoManager::instance().containsKey(id);
    case CharacterType::ElevatorManager: return ElevatorManagerInfoManager::instance().containsKey(id);
    }
    // Reached by a value outside the kinds above, which therefore counts as having no row.
    return false;
}

// Characters are keyed by this id, so a generated one that is already held is skipped. It is free
// only until the next character is added.
ItemID InventoryController::ensureNewID() {
    ItemID itemID = itemIds.generate();
    while (characters->ContainsKey(itemID))
        itemID = itemIds.generate();
    return itemID;
}

// Assignments

void InventoryController::watchAssignments() {
    const auto& profile = UserProfileController::instance();
    const auto assign = [this](ItemID itemID, bool busy) { setBusy(itemID, busy); };
    // Floors, elevators and banks name their character in a record, while defenders are keys of
    // `regionAssignments`, so there adding and removing are the signals. Updates are not listened
    // to: a new region for the same defender leaves it busy.
    watches.addRegistration({
        watchWorkers(agentFloorMap(), &FloorRecord::characterID, assign),
        watchWorkers(profile.elevatorRecordMap(), &ElevatorRecord::characterId, assign),
        watchWorkers(profile.bankRecordMap(), &BankRecord::characterId, assign),
        regionAssignments->register_([this](ItemID itemID, int) { setBusy(itemID, true); },
                                     [this](ItemID itemID, int) { setBusy(itemID, false); }, nullptr),
    });
}

// Ids that the inventory does not hold are ignored, which also absorbs the 0 that watchWorkers
// passes for an empty place.
void InventoryController::setBusy(ItemID itemID, bool busy) {
    // While a profile replaces another, the worlds' records still name the former one's characters.
    if (characters->ContainsKey(itemID))
        characters->update(itemID, [busy](CharacterItem& character) { character.isBusy = busy; });
}

void InventoryController::UpdateInvasionTower(int regionIndex, const std::vector<ItemID>& oldIds,
                                              const std::vector<ItemID>& newIds) {
    // The old ids go first because a defender may be in both lists. From {4, 7} to {7, 9}, 7 is
    // removed and added again and ends up busy; the other order would leave it unassigned.
    for (const ItemID itemID : oldIds)
        regionAssignments->remove(itemID);
    for (const ItemID itemID : newIds)
        regionAssignments->add(itemID, regionIndex);
}

void InventoryController::ClearInvasionTowerDictionary() {
    regionAssignments->clear();
}

void InventoryController::ResetTowerRegionDict(const Map<int, std::shared_ptr<const RegionRecord>>& regions) {
    // Everything is cleared first, which is why each region below is filled with an empty list of
    // old ids.
    ClearInvasionTowerDictionary();
    for (const auto& [regionIndex, region] : regions)
        UpdateInvasionTower(regionIndex, {}, region->towerList);
}

// Skills

Validation<> InventoryController::invokeCharacterSkill(ItemID itemID, float durationMultiplier) {
    if (itemID == IdentifierGenerator::Empty)
        return Validation<>::failure("Invoke Skill Error: ID is empty");
    const CharacterPtr stored = characters->getOrDefault(itemID);
    if (!stored)
        return Validation<>::failure("Invoke Skill Error: ID does not exist");
    if (stored->skillState != SkillState::ready)
        return Validation<>::failure("Invoke Skill Error: character skill is not ready");

    characters->update(itemID, [&](CharacterItem& character) {
        character.lastSkillInvokedTime = SynchronizedTime::now();
        // The multiplier stretches the active time only, not the cooldown: a skill of 30 seconds
        // with a multiplier of 2 runs for 60.
        character.skillDuration = TimeSpan::fromSeconds(character.getSkillDuration() * durationMultiplier);
        character.cooldownDuration = TimeSpan::fromSeconds(character.getCooldownDuration());
        character.skillState = SkillState::activated;
        // Scheduled last, so that expiryTime() is asked of this use, with its start and duration
        // already set, and not of the previous one.
        registerTriggerSchedulerCallback(itemID, character.expiryTime());
    });
    return Validation<>::success();
}

void InventoryController::watchSkills() {
    // A new synchronization can shift server time, so pending tasks are set again; a character
    // that is removed takes its task with it.
    watches.addRegistration({
        SynchronizedTime::registerOnSynchronize([this] { rearmSkills(); }),
        characters->registerRemovedOnly([this](ItemID itemID, const CharacterPtr&) { cancelSkillTask(itemID); }),
    });
}

void InventoryController::rearmSkills() {
    // Walks a snapshot of the keys, since the updates inside the loop touch the map itself. A key
    // may thus have lost its character by its turn, hence the null check.
    for (const ItemID itemID : characters->Keys().toList()) {
        // The stored state alone will not do: it is not saved, so a loaded character always says `ready`.
        const CharacterPtr character = characters->getOrDefault(itemID);
        // Skipped only if both states are ready. A character loaded in the middle of its skill is
        // stored as ready but currently is not, so it passes by the second test.
        if (character &&
            (character->skillState != SkillState::ready || character->currentSkillState() != SkillState::ready))
            triggerCharacterSkillUpdate(itemID);
    }
}

void InventoryController::triggerCharacterSkillUpdate(ItemID itemID) {
    // The function changes nothing itself; it reads the state during the update and arms the next
    // step. An activated skill waits for its expiry, one in cooldown for the end of that, and a
    // ready one gets no task, which ends the chain.
    characters->update(itemID, [&](const CharacterItem& character) {
        if (character.skillState == SkillState::activated)
            registerTriggerSchedulerCallback(itemID, character.expiryTime());
        else if (character.skillState == SkillState::cooldown)
            registerTriggerSchedulerCallback(itemID, character.cooldownEndTime());
    });
}

void InventoryController::registerTriggerSchedulerCallback(ItemID itemID, DateTime time) {
    // Keeps one task for each character. This also runs from within a task that has just come due,
    // whose spent entry is cleared the same way.
    cancelSkillTask(itemID);
    skillTasks[itemID] =
        SynchronizedScheduler::Shared().addTask(time, [this, itemID] { triggerCharacterSkillUpdate(itemID); });
}

void InventoryController::cancelSkillTask(ItemID itemID) {
    // The entry leaves the map before its task is cancelled. Without an entry nothing happens, so
    // callers need not check.
    if (auto task = skillTasks.extract(itemID))
        task.mapped().dispatch();
}

}  // namespace Kestin::Orvale
