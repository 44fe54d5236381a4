#include "game/characters/skills/CharacterSkill.h"
#include "game/world/combat/EnemyController.h"
#include "game/world/floors/FloorController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "platform/assets/SceneTemplate.h"
#include "tests/game/support/GameFixture.h"
#include "tests/platform/support/FreshScene.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/assets/pools/TemplatePoolCollection.h"

namespace Kestin::Orvale {
namespace {

/// A floor of the first world, alone in its pool, and glooms without pictures. The floor and its glooms go with the
/// scene at the end, or they would go on fighting for the floors of the next test's player.
class FloorTest : public GameFixture {
protected:
    Testing::FreshScene scene;

    static std::shared_ptr<TemplatePool<FloorController>> makeFloors() {
        return TemplatePoolCollection<int>().initialize<FloorController>(0, SceneTemplate::fromXml(R"(
            <node>
              <FloorController agentSpawnPoint="agentSpawnPoint" enemySpawnPoint="enemySpawnPoint"
                               enemyMoveDest="enemyMoveDest" elevatorStopPoint="elevatorStopPoint"/>
              <FloorStateMachine/><FloorIdleState/><FloorUnlockState/><FloorUnblockState/>
              <FloorSpawnEnemyState/><FloorBattleState/><ZuScope/>
              <node name="elevatorStopPoint"/><node name="agentSpawnPoint"/>
              <node name="enemyMoveDest"/><node name="enemySpawnPoint"/>
            </node>)"),
                                                                         0, false);
    }
    static std::shared_ptr<TemplatePool<EnemyController>> makeEnemies() {
        return TemplatePoolCollection<int>().initialize<EnemyController>(1, SceneTemplate::fromXml(R"(
            <node>
              <EnemyController dieDuration="1"/><EnemyStateMachine/><EnemySpawnState/><EnemyMoveState/>
              <EnemyDamageState/><EnemyDieState/><ZuScope/>
            </node>)"),
                                                                         0, false);
    }

    static std::string pile(int row) {
        return UserProfileController::instance().getFloorRecord("1", row)->currentMoney.toString();
    }

    std::shared_ptr<TemplatePool<FloorController>> floors = makeFloors();
    std::shared_ptr<TemplatePool<EnemyController>> enemies = makeEnemies();
    Handle<FloorController> floor = floors->getTemplateInstance();
};

// The agent's skills are the floor's modifiers, and they go with it: so must the enemies that they added to a wave.
TEST_F(FloorTest, TheExtraEnemiesOfAnAgentsSkillLeaveWithTheAgent) {
    floor->initialize("1", 1);
    const int usual = floor->maxEnemy();
    // What a running skill of the agent puts on the floor.
    std::dynamic_pointer_cast<MutableMap<std::string, float>>(floor->modifier())->upsert(SkillType::EnemyCount, 2);
    AdjustedFloorInfo::clear();
    ASSERT_EQ(floor->maxEnemy(), usual + 2);

    floor->setupAgent(0);
    EXPECT_EQ(floor->maxEnemy(), usual);
    EXPECT_TRUE(floor->modifier()->empty());
}

// A gloom that is dying has left the queue, but not yet paid for its kill: the floor's reset must take it along, or it
// pays whatever floor the pooled object has become by then.
TEST_F(FloorTest, AResetFloorTakesItsDyingGloomsAlongWithoutPayingForThem) {
    floor->initialize("1", 1);
    floor->sceneObject().setActive(true);
    const Handle<EnemyController> gloom = enemies->getTemplateInstance();
    gloom->sceneObject().setActive(true);
    gloom->initialize(*floor, *AdjustedFloorInfo::get("1", 1));
    floor->onEnemySpawned(*gloom);
    ASSERT_TRUE(gloom->stateMachine().tryGoToState(EnemyStateID::Move));
    gloom->instantKill();
    play(0.7);
    ASSERT_TRUE(floor->queue().empty());  // it is dying

    floor->clear();
    floor->initialize("1", 2);
    play(2);
    EXPECT_EQ(pile(1), "0");
    EXPECT_EQ(pile(2), "0");
    EXPECT_TRUE(gloom->inPool());
}

}  // namespace
}  // namespace Kestin::Orvale
