/*
 * Runs a bounty fight from set-up to clean-up. `setupCombat` fixes the mission, the hit points and
 * the agents, and `startBattle` then lets `onUpdate` send the monsters. A monster passes through
 * three lists, spawning, on the field and dying, moved along by `onEnemySpawned`, `onEnemyGone`
 * and `onEnemyDie`. Either result ends in `finish`. `cleanUp` has to come before the next set-up,
 * which adds its agents to the list without emptying it.
 */
#include "game/modes/bounty/combat/BountyCombatController.h"

#include "game/config/tables/AgentInfo.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/combat/BountyEnemyController.h"
#include "game/modes/bounty/screens/BountyMapUIPanel.h"
#include "game/modes/bounty/screens/BountyMissionCombatUIPanel.h"
#include "game/world/combat/AgentController.h"
#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"
#include "zustage/ui/core/ZuScope.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {

REGISTER_COMPONENT(BountyCombatController);

namespace {

Handle<BountyCombatController> live;

constexpr char monsterFolder[] = "BountyMission/Monsters/";
constexpr float agentScale = 0.95f;
constexpr std::uint8_t bossRow = 7;
constexpr float beyondTheLine = 10;  // world units: monsters aim past the line, and so cross it

template <class T>
void recycleAll(std::vector<Handle<T>>& objects) {
    // The list is emptied before the first release, so a release that calls back into the
    // controller cannot change a list that is being walked.
    for (Handle<T>& object : std::exchange(objects, {}))
        WorldObjects::release(object);
}

}  // namespace

BountyCombatController* BountyCombatController::tryGetInstance() {
    return live.get();
}

BountyCombatController& BountyCombatController::instance() {
    return *live;
}

void BountyCombatController::onCreate() {
    if (live)
        EngineLog::logError("Duplicated BountyCombatController Instance", sceneObject().path());
    // A second instance is logged as an error but still takes over from the first.
    live = *this;
    pause = true;
    modifierMap = MutableMap<std::string, float>::create();
    if (!bountyMapPanel)
        bountyMapPanel = getComponentInChildren<ZuScope>();
    bountyMapPanel->setProperty(BountyMapUIPanel::instance().map());
}

// A fight's course

void BountyCombatController::setupCombat(Difficulty difficulty_, const std::vector<AgentPtr>& agents) {
    difficulty = difficulty_;
    const BountyMissionPtr record = BountyMissionController::instance().missionRecordMap()->at(difficulty);
    // Points into the config table, not into the record, so it stays good when a win replaces the
    // record.
    mission = &record->missionInfo();
    spawnMonsterMode = false;
    pause = true;
    gameOver = false;
    enemiesSpawned = 0;
    // Starts at the full wait, so the first monster does not have to sit it out: with a respawn
    // time of 2, one frame lifts the counter above 2 and the next one spawns.
    spawnEnimesCooldown = mission->respawnTime;
    spawningEnemyList.clear();

    const BigIntFloat overall = BountyMissionController::instance().getOverallEnemyHp(
        BigIntFloat(mission->hpMultiplier), mission->awaken, mission->rarity);
    // The total is shared out evenly in whole numbers: 1000 over three monsters is 333 each. The
    // lower bound of 1 avoids a division by zero.
    monsterHP = static_cast<BigInteger>(overall) / BigInteger(std::max(1, mission->monsterCount));
    placeAgents(agents);
}

void BountyCombatController::placeAgents(const std::vector<AgentPtr>& agents) {
    for (std::size_t slot = 0; slot < dragonShadows.size(); ++slot) {
        // A slot needs both an agent and a spawn point. With five slots and three agents, the last
        // two shadows are hidden; agents beyond the slots are not placed.
        const bool used = slot < agents.size() && slot < dragonSpawnPoints.size();
        dragonShadows[slot]->setActive(used);
        if (!used)
            continue;
        const Handle<AgentController> agent =
            TemplatePoolManager::instance().getTemplateInstance<AgentController>(agents[slot]->agentInfo().modelPath);
        agent->initialize(*this, agents[slot]);
        WorldObjects::placeUnder(*agent, *dragonSpawnPoints[slot]);
        agent->transform().setLocalScale(Vector3(agentScale));
        // Activated last, when its host, place and scale are already set.
        agent->sceneObject().setActive(true);
        agentCtrlList.push_back(agent);
    }
}

void BountyCombatController::startBattle() {
    spawnMonsterMode = true;
    pause = false;
    BountyMissionCombatUIPanel::instance().startBattle();
}

void BountyCombatController::onUpdate() {
    if (!spawnMonsterMode || pause || !mission || enemiesSpawned >= mission->monsterCount)
        return;
    if (spawnEnimesCooldown <= mission->respawnTime) {
        spawnEnimesCooldown += Time::deltaTime();
        return;
    }
    spawnEnemy();
    // Counted after the spawn, because `spawnEnemy` uses the number of earlier monsters: of ten,
    // the first gets sorting order 10 and the last gets 1.
    ++enemiesSpawned;
    spawnEnimesCooldown = 0;
}

void BountyCombatController::spawnEnemy() {
    // A third of the draws, and one more, bring the variant.
    const int draw = Random::nextInt(mission->monsterCount);
    // With nine monsters this is 3, so draws 0 to 3 take the variant and 4 to 8 the plain
    // template. With one or two monsters each draw takes the variant.
    const int variantDraws = static_cast<int>(std::ceil(static_cast<float>(mission->monsterCount) / 3.0f));
    const std::string path =
        monsterFolder + (draw > variantDraws ? mission->templateName : mission->templateVariantName);
    const Handle<BountyEnemyController> enemy =
        TemplatePoolManager::instance().getTemplateInstance<BountyEnemyController>(path);
    // Listed before it is set up and activated: `onEnemySpawned` turns away a monster that is not
    // in this list, and `WonTheGame` must not overlook one that is still appearing.
    spawningEnemyList.emplace_back(*enemy);

    Handle<Transform> start = bossSpawnPoint;
    std::uint8_t row = bossRow;
    // Others than a boss draw a random row, and the same index gives both the starting point and
    // the order.
    if (mission->enemyType != EnemyType::boss) {
        row = static_cast<std::uint8_t>(Random::nextInt(static_cast<int>(enemiesSpawnPoints.size())));
        start = enemiesSpawnPoints.at(row);
    }
    enemy->setOrder(row);
    WorldObjects::placeUnder(*enemy, *start);
    enemy->initialize(monsterHP, mission->movementSpeed, start->position(), finishingLine->position(), *this);
    enemy->setSortingOrder(mission->monsterCount - enemiesSpawned);  // the earlier ones in front
    enemy->sceneObject().setActive(true);
}

bool BountyCombatController::WonTheGame() const {
    // Before the first spawn both lists are empty too; the count keeps that from passing for a
    // win.
    return spawningEnemyList.empty() && enemiesSpawned >= 1 && enemyCtrlList.empty();
}

void BountyCombatController::handleWin() {
    finish(true);
}

void BountyCombatController::handleGameOver() {
    finish(false);
}

void BountyCombatController::finish(bool won) {
    if (gameOver)
        return;
    // Set before the bounty is settled, so a listener to its event that ends the fight again
    // returns at the check above.
    gameOver = true;
    pause = true;
    // Taken before the win posts new bounties in the place of this one.
    const BountyMissionPtr record = BountyMissionController::instance().missionRecordMap()->getOrDefault(difficulty);
    // Without a record for the difficulty, the victory is shown with no rewards.
    const std::vector<RewardPtr> rewards = record ? record->rewards() : std::vector<RewardPtr>();
    BountyMissionController::instance().completeBountyMission(difficulty, won);
    BountyMissionCombatUIPanel& display = BountyMissionCombatUIPanel::instance();
    display.pauseTimer();
    if (won)
        display.startVictoryAnimation(rewards);
    else
        display.startLoseAnimation();
}

void BountyCombatController::cleanUp() {
    recycleAll(spawningEnemyList);
    recycleAll(enemyCtrlList);
    // Still playing their deaths: left alone, they would report to a fight that is over.
    recycleAll(dyingEnemyList);
    for (const Handle<AgentController>& agent : agentCtrlList)
        if (agent)
            agent->transform().setLocalScale(Vector3(1));  // the pool is the tower's too
    // Has to follow the scale reset, since it empties the list that the loop above walks.
    recycleAll(agentCtrlList);
    enemiesSpawned = 0;
    spawnEnimesCooldown = 0;
    monsterHP = 0;
    spawnMonsterMode = false;
    sceneObject().setActive(false);
}

bool BountyCombatController::shadowShown(int slot) const {
    return dragonShadows.at(static_cast<std::size_t>(slot))->activeSelf();
}

// The host

EnemyController* BountyCombatController::tryGetTarget() const {
    // Agents find no target before the start, during a pause or after the end.
    if (pause)
        return nullptr;
    // Monsters are listed in the order they finished appearing, so the target is the living one
    // longest on the field, not the one nearest to the line.
    for (const Handle<EnemyController>& enemy : enemyCtrlList)
        if (enemy && enemy->isAlive())
            return enemy.get();
    return nullptr;
}

Vector3 BountyCombatController::getEnemyMoveDesPos(std::uint8_t index) const {
    const Vector3 row = enemiesSpawnPoints.at(index)->position();
    // Keeps the row's height and depth and changes only x: with the line at -5, monsters head for
    // -15.
    return {finishingLine->position().x - beyondTheLine, row.y, row.z};
}

void BountyCombatController::onEnemySpawned(EnemyController& enemy) {
    const Handle<EnemyController> spawned(enemy);
    if (std::erase(spawningEnemyList, spawned) == 0) {
        EngineLog::logError("Monster spawned is NOT found in the spawning list", enemy.sceneObject().path());
        return;
    }
    // A repeated report must not list a monster twice, as it would then have two entries among the
    // targets.
    if (std::ranges::find(enemyCtrlList, spawned) == enemyCtrlList.end())
        enemyCtrlList.push_back(spawned);
}

void BountyCombatController::onEnemyGone(EnemyController& enemy) {
    const Handle<EnemyController> gone(enemy);
    // From here on it is no target, but `cleanUp` can still find it while its death plays.
    if (std::erase(enemyCtrlList, gone) > 0)
        dyingEnemyList.push_back(gone);
    // The timer stops when the last monster falls; the win itself waits for `onEnemyDie`.
    if (WonTheGame() && !gameOver)
        BountyMissionCombatUIPanel::instance().pauseTimer();
}

void BountyCombatController::onEnemyDie(EnemyController& enemy) {
    std::erase(dyingEnemyList, Handle<EnemyController>(enemy));
    // Other monsters still in the dying list do not hold up the win, and `gameOver` keeps their
    // later reports from repeating it.
    if (WonTheGame() && !gameOver)
        handleWin();
}

}  // namespace Kestin::Orvale
