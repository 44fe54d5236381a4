#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/characters/skills/SkillCaster.h"
#include "game/world/combat/ICombatController.h"
#include "game/world/floors/FloorStates.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/Variable.h"
#include "zustage/services/statemachine/SceneStateController.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class AgentController;
struct FloorRecord;
class FloorUIPanel;
struct WorldInfo;

/// One pooled floor of the tower. It spawns enemies in waves, queues them in front of its agent and turns each kill
/// into money. All that lasts is in the floor's record, which it follows.
class FloorController final : public PoolableSceneStateController<FloorStateMachine>,
                              public ICombatController,
                              public ISkillFloor {
public:
    FloorController();
    ~FloorController() override;

    void initialize(const std::string& mapID, int floor);
    void clear() override;

    /// Empty while the floor is in its pool.
    const IVariable<std::string>& mapVar() const { return mapVar_; }
    int floor() const { return floor_; }
    Vector3 stopPoint() const;

    // The agent

    /// Replaces the agent, with none for 0. Its model may arrive on a later frame.
    void setupAgent(ItemID id);
    /// Null while there is none.
    AgentController* agent() const { return agentCtrl.get(); }
    /// What one kill pays.
    const BigInteger& reward() const { return reward_; }

    // Waves

    /// Of one wave, and of the queue.
    int maxEnemy() const { return maxEnemy_; }
    bool canSpawnNext() const;
    void spawnEnemy();
    /// The enemies that have appeared and are not yet dying, front first.
    const std::vector<Handle<EnemyController>>& queue() const { return enemyCtrlList; }

    // The fight

    void attackEnemy(const BigIntFloat& damage, EnemyController& target);
    void attackMultipleEnemy(const BigIntFloat& damage, int count) override;
    void instantKillMultipleEnemy(int count) override;

    bool canUseSkill() const override { return true; }
    bool canChangeProjectileDirection() const override { return false; }
    EnemyController* tryGetTarget() const override;
    Vector3 getEnemyMoveDesPos(std::uint8_t index) const override;
    void onEnemySpawned(EnemyController& enemy) override;
    void onEnemyGone(EnemyController& enemy) override;
    void onEnemyDie(EnemyController& enemy) override;
    ModifierMapPtr modifier() const override;

private:
    void onCreate() override;

    void updateFloorState(const FloorRecord& record, const FloorRecord& old);
    void updateStats();
    void updateMaxEnemyCount(int buff);
    void updateReward();
    void generateMoney();

    void spawnAgent(ItemID id);
    void onAgentArrived(Handle<AgentController> model);
    void onUpdateAgent(const AgentItem& agent, const AgentItem* old);
    void clearAgent();

    void resetChainSpawn();
    bool reachedMaxEnemy() const { return chainSpawnCurrentIndex >= maxEnemy_; }
    void onFrontEnemyChanged();
    std::vector<Handle<EnemyController>> frontEnemies(int count) const;

    Handle<Transform> agentSpawnPoint;
    Handle<Transform> enemySpawnPoint;
    Handle<Transform> enemyMoveDest;
    Handle<Transform> elevatorStopPoint;

    Variable<std::string> mapVar_;
    const WorldInfo* worldInfo = nullptr;
    int floor_ = 0;
    bool unlocked = false;
    int maxEnemy_ = 0;
    BigInteger reward_;
    float respawnTime = 0;  // seconds
    RegistrationGroup watches;

    ItemID agentID = 0;
    std::uint32_t agentRequest = 0;  // a model that was asked for under an earlier number is no longer wanted
    Handle<AgentController> agentCtrl;
    std::shared_ptr<MutableMap<std::string, float>> modifierMap;
    RegistrationGroup agentWatches;

    bool canSpawn = false;  // the wave is still open
    std::uint8_t chainSpawnCurrentIndex = 0;
    Handle<EnemyController> spawningEnemyCtrl;
    std::vector<Handle<EnemyController>> enemyCtrlList;
    std::vector<Handle<EnemyController>> dyingEnemies;

    std::unique_ptr<FloorUIPanel> panel;

    DESCRIBE_FIELDS(FloorController, (Component), agentSpawnPoint, enemySpawnPoint, enemyMoveDest, elevatorStopPoint)
};

}  // namespace Kestin::Orvale
