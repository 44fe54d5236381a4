#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/characters/skills/SkillCaster.h"
#include "game/world/combat/AgentStates.h"
#include "game/world/combat/ICombatController.h"
#include "zuengine/events/RegistrationGroup.h"

namespace Kestin::Orvale {

/// One agent in a fight. It hits its host's target once in each attack interval, and keeps its damage and its interval
/// in step with its level, its talents and the skills that run there.
class AgentController final : public AnimatedSceneStateController<AgentStateMachine>, public SkillCaster {
public:
    void initialize(ICombatController& ctrl, AgentPtr agent);
    void start() override;
    void clear() override;

    /// Seconds from one attack to the next.
    float attackCooldownTime() const { return duration; }
    EnemyController* tryGetTarget() const;

    /// One hit, or whichever of the running skills take its place.
    void attack(EnemyController& target);
    /// Only for show: the projectile does no harm.
    void showProjectile(const EnemyController& target);

    ISkillFloor* skillFloor() const override;
    BigIntFloat currentDamage() const override { return damage; }
    void attackCurrentTarget() override;

private:
    void OnStateEnter(const AgentStateID& after);
    void normalAttack(EnemyController& target) const;
    void skillAttack(EnemyController& target);
    void updateDamage();
    void updateDuration();

    Handle<Transform> projectileSpawnPoint;

    Handle<ICombatController> combatCtrl;
    AgentPtr item;  // as the inventory has it now
    ModifierMapPtr modifierMap;
    BigIntFloat damage;
    float duration = 0;
    RegistrationGroup watches;

    DESCRIBE_FIELDS(AgentController, (Component), projectileSpawnPoint)
};

}  // namespace Kestin::Orvale
