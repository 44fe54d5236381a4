#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/BountyMissionInfo.h"
#include "game/world/combat/ICombatController.h"
#include "platform/scene/Transform.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <vector>

namespace ZuStage {
class ZuScope;
}

namespace Kestin::Orvale {

class AgentController;

/// The root of the bounty fight's scene, and the host of its fight: the chosen agents stand in their slots on the
/// left, and the mission's monsters come one after another from the right and walk to the finishing line. The
/// fight is won when a monster dies with none left on the field or appearing, and lost when one reaches the line.
class BountyCombatController final : public Component, public ICombatController {
public:
    /// Null until the scene is loaded.
    static BountyCombatController* tryGetInstance();
    /// Throws NullReferenceException until the scene is loaded.
    static BountyCombatController& instance();

    /// The offered mission of that difficulty, against these agents. The fight waits for `startBattle`.
    void setupCombat(Difficulty difficulty, const std::vector<AgentPtr>& agents);
    void startBattle();
    /// Sends monsters and agents back to their pools, the dying ones too, and hides the scene.
    void cleanUp();

    bool WonTheGame() const;
    void handleWin();
    /// Only the first result of a fight counts.
    void handleGameOver();

    bool gameOver = false;
    bool pause = true;  // stops spawning, walking and targeting

    // What the fight holds

    const BountyMissionItemInfo* currentMissionInfo() const { return mission; }
    int currentEnemiesCount() const { return enemiesSpawned; }
    const BigInteger& bountyEnimiesHP() const { return monsterHP; }
    const std::vector<Handle<EnemyController>>& spawningEnemies() const { return spawningEnemyList; }
    const std::vector<Handle<EnemyController>>& enemiesOnField() const { return enemyCtrlList; }
    const std::vector<Handle<EnemyController>>& dyingEnemies() const { return dyingEnemyList; }
    int agentCount() const { return static_cast<int>(agentCtrlList.size()); }
    int slotCount() const { return static_cast<int>(dragonShadows.size()); }
    bool shadowShown(int slot) const;

    // The host of agents and monsters

    bool canUseSkill() const override { return false; }
    bool canChangeProjectileDirection() const override { return true; }
    EnemyController* tryGetTarget() const override;
    Vector3 getEnemyMoveDesPos(std::uint8_t index) const override;
    void onEnemySpawned(EnemyController& enemy) override;
    void onEnemyGone(EnemyController& enemy) override;
    void onEnemyDie(EnemyController& enemy) override;
    ModifierMapPtr modifier() const override { return modifierMap; }

private:
    void onCreate() override;
    void onUpdate() override;

    /// Ends the fight once, whichever way: the bounty is settled and the display plays its ending.
    void finish(bool won);
    void spawnEnemy();
    void placeAgents(const std::vector<AgentPtr>& agents);

    // From the scene
    std::vector<Handle<Transform>> dragonSpawnPoints;  // the agents' slots, in order
    std::vector<Handle<SceneObject>> dragonShadows;    // one for each slot
    std::vector<Handle<Transform>> enemiesSpawnPoints;
    Handle<Transform> bossSpawnPoint;
    Handle<Transform> finishingLine;
    Handle<ZuScope> bountyMapPanel;

    std::vector<Handle<EnemyController>> spawningEnemyList;  // their spawn tween still runs
    std::vector<Handle<EnemyController>> enemyCtrlList;      // targets
    std::vector<Handle<EnemyController>> dyingEnemyList;     // out of the fight, not yet back in their pools
    std::vector<Handle<AgentController>> agentCtrlList;
    ModifierMapPtr modifierMap;  // no skills in this mode: always empty
    int enemiesSpawned = 0;
    float spawnEnimesCooldown = 0;  // seconds since the last spawn
    const BountyMissionItemInfo* mission = nullptr;
    Difficulty difficulty{};
    BigInteger monsterHP;  // of each monster
    bool spawnMonsterMode = false;

    DESCRIBE_FIELDS(BountyCombatController, (Component), dragonSpawnPoints, dragonShadows, enemiesSpawnPoints,
                    bossSpawnPoint, finishingLine, bountyMapPanel)
};

}  // namespace Kestin::Orvale
