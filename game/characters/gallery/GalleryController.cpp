/*
 * Holds the collection, the talent tiers and the open awaken level in observable containers, loads
 * them from the profile and writes them back. Loading registers the collection watches last, so
 * what it adds itself reaches none of them. From then on an agent that enters the inventory is
 * collected and gets its first tiers, and a talent tier that reaches its top level opens the next.
 * The views per agent are built on first request and cached.
 */
#include "game/characters/gallery/GalleryController.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/flow/battle/WorldAssets.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/costs/CostHandler.h"
#include "zuengine/observable/containers/KeyedSet.h"
#include "zuengine/observable/containers/ObservableSet.h"
#include "zuengine/observable/views/ConsolidatedMap.h"
#include "zuengine/observable/views/Filter.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/MathOps.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {

GalleryController& GalleryController::instance() {
    // Created on first use and never deleted, so references to it stay valid until the process
    // ends.
    static auto& controller = *new GalleryController;
    return controller;
}

GalleryController::GalleryController()
    : collection(ObservableSet<std::string>::create()),
      talents(RecordSet<TalentKey, AgentTalentRecord>::create(&AgentTalentRecord::key)),
      totalTalentLevel(talents->values() | sumBy(&AgentTalentRecord::level)) {
    GameStateMachine::instance().onResetUser([this] { release(); }, [this] { reset(); });
}

void GalleryController::initialize(const ProfileData& profile) {
    // Goes before any change: watches left from an earlier load would take the ids added below for
    // new agents.
    release();
    reset();
    unlockedAwaken.setValue(profile.UnlockedAwaken);

    for (const std::string& id : profile.Collection)
        collect(id);
    // A profile without a collection takes it from the agents in the inventory, which is why the
    // inventory has to be loaded before.
    if (collection->empty())
        initializeCollection();
    // First tiers go in at level 0, and the saved records below then replace those with the same
    // key. An id without a table row stays collected but opens no tiers.
    for (const std::string& id : collection)
        if (const AgentInfo* agent = AgentInfoManager::instance().get(id))
            openFirstTiers(agent->index);

    // A tier at level 0 is not saved, so the one after each finished tier is opened again.
    talents->upsertRange(profile.Talent);
    // Runs after all saved records are in: a finished tier 1 opens tier 2 at level 0, unless tier
    // 2 was saved too and is already there.
    for (const TalentPtr& talent : profile.Talent)
        checkUnlockNextTalent(talent->key());

    registerUnlockAwaken(profile.UnlockedAwaken);
    collectionWatches.addRegistration({
        collection->registerAddedOnly(
            [](int, const std::string&) { NotifyController::instance().setNotifier("gallery", true); }),
        InventoryController::instance().agentMap()->registerAddedOnly(
            [this](ItemID, const AgentPtr& agent) { onAgentAdded(*agent); }),
    });
}

void GalleryController::save(ProfileData& profile) const {
    profile.UnlockedAwaken = unlockedAwaken.getValue();
    profile.Collection = collection->toList();
    profile.Talent = talents->Values().toList();
    // Thins out only the profile's list; the live map keeps its tiers at level 0.
    std::erase_if(profile.Talent, [](const TalentPtr& talent) { return talent->level < 1; });
}

void GalleryController::release() {
    collectionWatches.unregister();
    awakenWatch = nullptr;
}

void GalleryController::reset() {
    collection->clear();
    talents->clear();
    talentGroups.clear();
    talentValueMaps.clear();
    // The awaken level drops to 0 without telling its listeners.
    unlockedAwaken.setValueNoTrigger(0);
}

// The collection

SetPtr<std::string> GalleryController::collectionSet() const {
    return collection;
}

void GalleryController::collect(const std::string& id) {
    // A second copy of an agent has the same table id, so it is not added again.
    if (!collection->contains(id))
        collection->add(id);
}

void GalleryController::initializeCollection() {
    for (const AgentPtr& agent : InventoryController::instance().agentMap()->Values())
        collect(agent->id);
}

// Runs for every copy that arrives, not just the first; collecting and opening tiers both leave
// alone what is already there.
void GalleryController::onAgentAdded(const AgentItem& agent) {
    collect(agent.id);
    openFirstTiers(agent.agentInfo().index);
    // A failed load is logged by the pools, and the floor loads the model again when the agent is placed.
    static_cast<void>(WorldAssets::preloadAgent(agent.agentInfo()));
}

// Talents

MapPtr<TalentKey, TalentPtr> GalleryController::talentRecordMap() const {
    return talents;
}

MapPtr<TalentKey, TalentPtr> GalleryController::getTalentMap(int agentIndex) {
    // A reference to the cache slot, null on the first request, so the assignment below fills the
    // cache itself.
    auto& view = talentMaps[agentIndex];
    if (!view)
        view = talents | filterBy([agentIndex](const TalentPtr& talent) { return talent->agentIndex == agentIndex; });
    return view;
}

GroupPtr<TalentType, TalentPtr> GalleryController::getTalentGroup(int agentIndex) {
    auto& group = talentGroups[agentIndex];
    if (!group)
        group = getTalentMap(agentIndex)->values() | groupBy(&AgentTalentRecord::type);
    return group;
}

MapPtr<TalentType, float> GalleryController::getTalentValueMap(int agentIndex) {
    auto& values = talentValueMaps[agentIndex];
    if (!values)
        values = getTalentMap(agentIndex) |
                 consolidate([](const TalentKey&, const TalentPtr& talent) { return talent->type; },
                             [](const TalentKey&, const TalentPtr& talent) { return talent->value(); });
    return values;
}

float GalleryController::getTalentBuff(TalentType type, int agentIndex) {
    // Tiers worth 0.2 and 0.1 of one talent give a factor of 1.3. A talent missing from the map
    // counts as 0, which leaves 1.
    return 1 + getTalentValueMap(agentIndex)->getOrDefault(type);
}

int GalleryController::getTalentLevel(TalentType type, int tier, int agentIndex) const {
    return talents->at({type, tier, agentIndex})->level;
}

Validation<bool> GalleryController::levelUpTalent(const TalentKey& key) {
    const TalentPtr talent = talents->getOrDefault(key);
    // Refused before anything is paid: a tier that is not open, or one at its top level, for which
    // levelUpCost would throw.
    if (!talent || talent->isMaxed())
        return Validation<bool>::failure(LocalizedException::InvalidOperation());

    // The level rises only if the costs could be consumed; a failed payment is passed on to the
    // caller and changes no talent.
    return CostHandler::consume(talent->levelUpCost()).map([&](const std::vector<bool>&) {
        talents->update(talent->key(), [](AgentTalentRecord& record) { ++record.level; });
        // Looks the record up again by its key, so it judges the raised level and not the one read
        // before the payment.
        checkUnlockNextTalent(talent->key());
        return true;
    });
}

void GalleryController::openTier(TalentType type, int tier, int agentIndex) {
    // A tier that is already open keeps its level, and a tier without a table row is not opened,
    // which ends the chain after a talent's last tier.
    if (!talents->ContainsKey({type, tier, agentIndex}) && AgentTalentInfoManager::instance().tryGetValue(type, tier))
        talents->add(std::make_shared<AgentTalentRecord>(type, tier, agentIndex, 0));
}

void GalleryController::openFirstTiers(int agentIndex) {
    for (const TalentType type : enumValues<TalentType>())
        openTier(type, 1, agentIndex);
}

void GalleryController::checkUnlockNextTalent(const TalentKey& key) {
    if (const TalentPtr talent = talents->at(key); talent->isMaxed())
        openTier(talent->type, talent->tier + 1, talent->agentIndex);
}

// Awaken levels

void GalleryController::registerUnlockAwaken(int currentAwaken) {
    // With 0 open, an agent at awaken 0 that reaches the required level opens 1. At highestAwaken
    // there is nothing left to wait for, and no watch is set.
    awakenWatch = nullptr;
    if (currentAwaken >= highestAwaken)
        return;

    const auto opensNext = [currentAwaken](const AgentPtr& agent) {
        return agent->level >= UNLOCK_AWAKEN_REQUIRE_LV && agent->info().awaken == currentAwaken;
    };
    const auto agents = InventoryController::instance().agentMap();
    // An agent may meet the condition already, as after loading, so those present are checked
    // before waiting for a change.
    if (std::ranges::any_of(agents->Values().toList(), opensNext))
        return unlockAwaken(currentAwaken + 1);

    // The callback outlives this call, so it holds the condition and the awaken level by copy.
    awakenWatch = agents->registerNewValue([=, this](ItemID, const AgentPtr& agent, const AgentPtr&) {
        if (opensNext(agent))
            unlockAwaken(currentAwaken + 1);
    });
}

void GalleryController::unlockAwaken(int awaken) {
    unlockedAwaken.setValue(awaken);
    if (awaken == 1)
        NotifyController::instance().setNotifier("evolution", true);
    // Goes on to the level after this one; the two methods stop calling each other once
    // highestAwaken is reached.
    registerUnlockAwaken(awaken);
}

}  // namespace Kestin::Orvale
