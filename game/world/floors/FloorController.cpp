/*
 * Runs a tower floor by reacting to two sources: observable maps, whose changes recompute the
 * enemy count, reward and respawn time, and enemies, which report the steps of their life back to
 * the floor. An enemy moves from spawningEnemyCtrl to enemyCtrlList in onEnemySpawned(), on to
 * dyingEnemies in onEnemyGone(), and is dropped and paid for in onEnemyDie(). The state machine
 * decides when spawnEnemy() runs, and canSpawnNext() tells it whether it may. initialize() has to
 * come before the figures are worked out, since they are looked up by mapVar_ and floor_; clear()
 * undoes it.
 */
#include "game/world/floors/FloorController.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/combat/AgentController.h"
#include "game/world/combat/EnemyController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "game/world/screens/FloorUIPanel.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "game/world/tower/OrvaleController.h"
#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {

REGISTER_COMPONENT(FloorController);

namespace {

/// Halves round to the even number.
int extraEnemies(const Map<std::string, float>& modifiers) {
    // Without an EnemyCount entry the default 0 adds no enemies. A value of 2.5 gives 2, and 3.5
    // gives 4.
    return saturateTo<int>(std::nearbyint(modifiers.getOrDefault(SkillType::EnemyCount, 0)));
}

}  // namespace

// The map is made once and afterwards emptied, not replaced, so a pointer handed out by modifier()
// stays current when the agent changes or the floor is reused.
FloorController::FloorController() : modifierMap(MutableMap<std::string, float>::create()) {}
// Defined here because the header only forward-declares FloorUIPanel, and unique_ptr needs the
// complete type to delete it.
FloorController::~FloorController() = default;

void FloorController::onCreate() {
    PoolableSceneStateController::onCreate();
    panel = std::make_unique<FloorUIPanel>(*this);
    WorldObjects::bindOverlay(*this, *panel);

    const auto require = [this](const Handle<Transform>& point, const std::string& name) {
        if (!point)
            EngineLog::logError(name + " Not Set", sceneObject().path());
    };
    require(agentSpawnPoint, "AgentSpawnPoint");
    require(enemySpawnPoint, "EnemySpawnPoint");
    require(enemyMoveDest, "EnemyMoveDest");
    require(elevatorStopPoint, "ElevatorStopPoint");
}

void FloorController::initialize(const std::string& mapID, int floor) {
    auto& profile = UserProfileController::instance();
    floor_ = floor;
    worldInfo = &WorldInfoManager::instance().at(mapID);
    // Has to be set before updateStats() and setupAgent(), which look the floor's figures up by
    // it.
    mapVar_.setValue(mapID);
    resetChainSpawn();

    const FloorRecordPtr record = profile.getFloorRecord(mapID, floor);
    unlocked = record->status == FloorStatus::Normal;
    // Sets respawnTime, which setupAgent() leaves alone; the enemy count and the reward are worked
    // out again there.
    updateStats();
    setupAgent(record->characterID);

    const auto onRecordUpdated = [this](const FloorRecordPtr& now, const FloorRecordPtr& old) {
        // Most of the agent's state is thrown away by setupAgent(), so a record that changed in
        // some other way must not get there.
        if (now->characterID != old->characterID)
            setupAgent(now->characterID);
        updateFloorState(*now, *old);
    };
    watches.addRegistration({
        profile.floorRecordMap()->monitorUpdateOnly(record->key(), onRecordUpdated),
        AdjustedFloorInfo::onRecalculateInfo().register_([this] { updateStats(); }),
        AdjustedAgentLevelInfo::onRecalculateInfo().register_([this] { updateStats(); }),
    });
    if (unlocked)
        stateMachine().tryGoToState(FloorStateID::SpawnEnemy);
}

void FloorController::clear() {
    // The watches go first: their handlers use mapVar_, which is emptied on the next line.
    watches.unregister();
    mapVar_.setValue({});
    clearAgent();
    // The member list is already empty while its enemies are recycled, so a call back into the
    // floor cannot change the list being walked.
    for (const auto& enemy : std::exchange(enemyCtrlList, {}))
        enemy->recycle();
    for (const auto& enemy : std::exchange(dyingEnemies, {}))
        enemy->recycle();
    WorldObjects::release(spawningEnemyCtrl);
    unlocked = false;
    PoolableSceneStateController::clear();
}

Vector3 FloorController::stopPoint() const {
    return elevatorStopPoint->position();
}

ModifierMapPtr FloorController::modifier() const {
    return modifierMap;
}

// Picks the transition from the old and new status. A floor that was blocked goes through Unblock
// first, whatever it becomes. One that was Normal and still is, as after a change of agent, is
// forced into Battle and waits a fresh respawnTime. Any other floor that becomes Normal has just
// been unlocked and gets the Unlock state with its effect and reward.
void FloorController::updateFloorState(const FloorRecord& record, const FloorRecord& old) {
    FloorStateMachine& machine = stateMachine();
    unlocked = record.status == FloorStatus::Normal;
    if (record.status == FloorStatus::Blocked)
        return;
    if (old.status == FloorStatus::Blocked)
        machine.tryGoToState(FloorStateID::Unblock);
    else if (!unlocked)
        machine.tryGoToState(FloorStateID::Idle);
    else if (old.status == FloorStatus::Normal)
        machine.forceGoToState(FloorStateID::Battle, respawnTime);
    else
        machine.tryGoToState(FloorStateID::Unlock, FloorUnlockState::Param{worldInfo->floorUnlockAnimPath,
                                                                           worldInfo->getUnlockFloorReward()});
}

// Figures

void FloorController::updateStats() {
    respawnTime = AdjustedFloorInfo::get(mapVar_.getValue(), floor_)->respawnTime;
    updateMaxEnemyCount(extraEnemies(*modifierMap));
    updateReward();
}

// The buff is the whole surplus over the table's count, not a step added to the last one, so
// calling this twice with 2 still adds 2.
void FloorController::updateMaxEnemyCount(int buff) {
    maxEnemy_ = AdjustedFloorInfo::get(mapVar_.getValue(), floor_)->enemyCount + buff;
}

// The order of the steps matters: the skill's buff scales the table's reward alone, while the
// agent's multiplier also scales its addend. With a reward of 100, a buff of 2, an addend of 10
// and a multiplier of 1.5, a kill pays (200 + 10) * 1.5 = 315. The agent is found by agentID, so
// it counts before its model has arrived.
void FloorController::updateReward() {
    BigIntFloat amount = AdjustedFloorInfo::get(mapVar_.getValue(), floor_)->enemyReward;
    if (const auto buff = modifierMap->TryGetValue(SkillType::RewardBuff))
        amount *= *buff;
    if (const AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(agentID))
        amount = (amount + agent->getRewardAddend()) * agent->getRewardMultiplier();
    reward_ = BigInteger(amount);
}

void FloorController::generateMoney() {
    // InstantReward needs the agent's model on the floor; otherwise the profile is told of the
    // money for this floor. The instant path applies the current boost here, before dispatching
    // the reward.
    if (!agentCtrl || !modifierMap->ContainsKey(SkillType::InstantReward)) {
        UserProfileController::instance().floorGenerateMoney(mapVar_.getValue(), floor_, reward_);
        return;
    }
    const BigInteger amount = reward_ * BoostController::instance().getCurrentMultiplier();
    const auto paid = RewardDispatcher::dispatch(std::make_shared<CurrencyReward>(worldInfo->currency, amount), false);
    if (paid.hasException())
        EngineLog::logException(paid.exception(), sceneObject().path());
}

// The agent

void FloorController::setupAgent(ItemID id) {
    clearAgent();
    // clearAgent() empties modifierMap after dropping its watches, so nothing else would take the
    // old skill's extra enemies back.
    updateMaxEnemyCount(0);
    spawnAgent(id);
}

void FloorController::spawnAgent(ItemID id) {
    agentID = id;
    updateReward();
    if (id == 0)
        return;
    const AgentPtr agent = InventoryController::instance().agentMap()->getOrDefault(id);
    if (!agent) {
        EngineLog::logError("Agent id cannot be found: " + std::to_string(id), sceneObject().path());
        return;
    }
    TemplatePoolManager::instance()
        .GetTemplateInstanceFuture<AgentController>(agent->info().modelPath)
        .onSuccess(
            [floor = Handle<FloorController>(this), request = agentRequest](const Handle<AgentController>& model) {
                // The agent may have been replaced, or the floor cleared, while the model loaded.
                // If a second setupAgent() raises agentRequest from 1 to 2, the model asked for
                // under 1 goes back to its pool.
                if (floor && floor->agentRequest == request)
                    floor->onAgentArrived(model);
                else
                    model->recycle();
            });
}

void FloorController::onAgentArrived(Handle<AgentController> model) {
    const auto agents = InventoryController::instance().agentMap();
    const AgentPtr agent = agents->at(agentID);
    agentCtrl = std::move(model);
    agentCtrl->initialize(*this, agent);

    const auto talents = GalleryController::instance().getTalentValueMap(agent->agentInfo().index);
    // Registered before the closing onUpdateAgent() call, so that a skill already running reaches
    // the reward and the enemy count through these watches.
    agentWatches.addRegistration({
        agents->monitorUpdateOnly(agentID,
                                  [this](const AgentPtr& now, const AgentPtr& old) { onUpdateAgent(*now, old.get()); }),
        modifierMap->monitor(SkillType::RewardBuff, [this] { updateReward(); }),
        modifierMap->monitor(SkillType::EnemyCount, [this] { updateMaxEnemyCount(extraEnemies(*modifierMap)); }),
        talents->monitor(TalentType::RewardMultiplier, [this] { updateReward(); }),
    });
    WorldObjects::placeUnder(*agentCtrl, *agentSpawnPoint);
    agentCtrl->sceneObject().setActive(true);
    // With no old item to compare, the reward is recalculated whatever the level.
    onUpdateAgent(*agent, nullptr);
}

void FloorController::onUpdateAgent(const AgentItem& agent, const AgentItem* old) {
    // A skill goes straight from running to ready when the game sleeps through its cooldown.
    for (const auto& skill : agent.agentInfo().getSkills()) {
        const auto* passive = dynamic_cast<const PassiveAgentSkill*>(skill.get());
        // The entry exists just as long as the skill is activated; any other state removes it.
        if (passive && agent.skillState == SkillState::activated)
            modifierMap->upsert(passive->type(), passive->value);
        else if (modifierMap->ContainsKey(skill->type()))
            modifierMap->remove(skill->type());
    }
    if (!old || old->level != agent.level)
        updateReward();
}

void FloorController::clearAgent() {
    agentID = 0;
    // Makes a model that is still loading unwanted, as spawnAgent() compares this number on
    // arrival.
    ++agentRequest;
    // Has to precede modifierMap->clear(), whose removals would otherwise run updateReward() and
    // updateMaxEnemyCount() for an agent that is gone.
    agentWatches.unregister();
    WorldObjects::release(agentCtrl);
    modifierMap->clear();
}

// Waves

void FloorController::resetChainSpawn() {
    canSpawn = true;
    chainSpawnCurrentIndex = 0;
}

// One enemy appears at a time. Dying enemies have left the queue and do not take up room.
bool FloorController::canSpawnNext() const {
    return unlocked && !spawningEnemyCtrl && canSpawn && std::ssize(enemyCtrlList) < maxEnemy_;
}

// Expects canSpawnNext() to have been true, which FloorSpawnEnemyState checks, because
// spawningEnemyCtrl is overwritten.
void FloorController::spawnEnemy() {
    const std::string& modelPath = EnemyInfoManager::instance().at(worldInfo->enemyId).modelPath;
    spawningEnemyCtrl = TemplatePoolManager::instance().getTemplateInstance<EnemyController>(modelPath);
    EnemyController& enemy = *spawningEnemyCtrl;
    enemy.initialize(*this, *AdjustedFloorInfo::get(mapVar_.getValue(), floor_));
    // The index moves on here, before the sorting order is taken from it. With maxEnemy_ at 3,
    // orders 0, 1 and 2 get sorting orders 2, 1 and 0.
    enemy.setOrder(chainSpawnCurrentIndex++);
    WorldObjects::placeUnder(enemy, *enemySpawnPoint);
    enemy.sceneObject().setActive(true);
    // A wave can outlast the skill that made it longer; a negative order would stay with the pooled enemy.
    enemy.setSortingOrder(std::max(0, maxEnemy_ - chainSpawnCurrentIndex));
    stateMachine().tryGoToState(FloorStateID::Battle, respawnTime);
}

void FloorController::onEnemySpawned(EnemyController& enemy) {
    if (spawningEnemyCtrl.get() != &enemy)
        EngineLog::logError(formatText("Floor: {0}, Enemy spawned is not same as spawning one. ", floor_),
                            enemy.sceneObject().path());
    spawningEnemyCtrl = nullptr;
    enemyCtrlList.emplace_back(enemy);
    if (enemyCtrlList.size() == 1)
        onFrontEnemyChanged();
    // The wave closes once its last enemy has appeared and stays closed while the queue drains. In
    // a wave of 3, the first kill leaves room for another enemy, but canSpawn holds it back until
    // the queue is empty.
    if (reachedMaxEnemy())
        canSpawn = false;
}

void FloorController::onEnemyGone(EnemyController& enemy) {
    const Handle<EnemyController> gone(enemy);
    // Read before the erase, after which the front is already the next enemy.
    const bool wasInFront = !enemyCtrlList.empty() && enemyCtrlList.front() == gone;
    if (std::erase(enemyCtrlList, gone) == 0)
        EngineLog::logError("Enemy Died is not found", enemy.sceneObject().path());
    else
        dyingEnemies.push_back(gone);

    std::uint8_t order = 0;
    for (const auto& waiting : enemyCtrlList)
        waiting->setOrder(order++);
    if (wasInFront)
        onFrontEnemyChanged();
    // Comes after onFrontEnemyChanged(), which may just have opened the next wave; asked earlier,
    // canSpawnNext() would still refuse.
    stateMachine().tryGoToState(FloorStateID::SpawnEnemy);
}

void FloorController::onFrontEnemyChanged() {
    if (!enemyCtrlList.empty())
        enemyCtrlList.front()->enableHPBar(enemyCtrlList.front()->isAlive());
    else if (!canSpawn || reachedMaxEnemy())
        resetChainSpawn();
}

void FloorController::onEnemyDie(EnemyController& enemy) {
    std::erase(dyingEnemies, Handle<EnemyController>(enemy));
    generateMoney();
}

// The fight

EnemyController* FloorController::tryGetTarget() const {
    // A front enemy that is no longer alive yields null, not the one behind it.
    return !enemyCtrlList.empty() && enemyCtrlList.front()->isAlive() ? enemyCtrlList.front().get() : nullptr;
}

Vector3 FloorController::getEnemyMoveDesPos(std::uint8_t index) const {
    // Index 0 stands on the destination itself; with a spacing of 2, index 3 stands 6 further
    // along x.
    return enemyMoveDest->position() + Vector3(OrvaleController::instance().enemySpacing() * index, 0, 0);
}

std::vector<Handle<EnemyController>> FloorController::frontEnemies(int count) const {
    // A copy, because a hit can lead to onEnemyGone(), which erases from enemyCtrlList while the
    // caller is still looping. The clamp turns a count of -1 into 0, and 5 with three queued into
    // 3.
    return {enemyCtrlList.begin(),
            enemyCtrlList.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(enemyCtrlList))};
}

void FloorController::attackEnemy(const BigIntFloat& damage, EnemyController& target) {
    target.dealDamage(damage);
}

void FloorController::attackMultipleEnemy(const BigIntFloat& damage, int count) {
    // Each enemy takes the full damage; it is not shared out.
    for (const auto& enemy : frontEnemies(count))
        attackEnemy(damage, *enemy);
}

void FloorController::instantKillMultipleEnemy(int count) {
    // One that is past its last hit point would be "hit" for a negative amount.
    for (const auto& enemy : frontEnemies(count))
        if (enemy->isAlive())
            enemy->instantKill();
}

}  // namespace Kestin::Orvale
