#include "game/characters/skills/CharacterSkill.h"
#include "game/world/floors/FloorController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "platform/assets/SceneTemplate.h"
#include "tests/game/support/GameFixture.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/assets/pools/TemplatePoolCollection.h"

namespace Kestin::Orvale {
namespace {

/// A floor of the first world, alone in its pool.
class FloorTest : public GameFixture {
protected:
    static std::shared_ptr<TemplatePool<FloorController>> makePool() {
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

    std::shared_ptr<TemplatePool<FloorController>> pool = makePool();
    Handle<FloorController> floor = pool->getTemplateInstance();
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

}  // namespace
}  // namespace Kestin::Orvale
