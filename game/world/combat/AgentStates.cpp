/*
 * Switches an agent between idling and attacking. Idle asks for the attack state on every update,
 * and that state's own _isReady decides whether the interval has passed and a target exists. Once
 * entered, it times the projectile and the hit, then goes back to idle.
 */
#include "game/world/combat/AgentStates.h"

#include "game/world/combat/AgentController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(AgentStateMachine);
REGISTER_COMPONENT(AgentIdleState);
REGISTER_COMPONENT(AgentAttackState);

void AgentState::onCreate() {
    AnimatedCharacterState::onCreate();
    agentCtrl = getComponent<AgentController>();
}

void AgentIdleState::_Update(float /*deltaTime*/) {
    stateMachine->tryGoToState(AgentStateID::Attack);
}

bool AgentAttackState::_isReady(const Value& /*param*/) {
    return timeSinceLastEnter() > agentCtrl->attackCooldownTime() && agentCtrl->tryGetTarget();
}

void AgentAttackState::_onEnter(const AgentStateID* prevState, const Value& param) {
    AgentState::_onEnter(prevState, param);
    // Kept for the whole swing, so a change of attack speed midway does not shift its timing.
    duration = agentCtrl->attackCooldownTime();
    shownProjectile = shownDamage = false;
    target = EnemyTarget(agentCtrl->tryGetTarget());
    if (!target.ifAlive())
        EngineLog::logError("Enter Agent Attack State without Target", sceneObject().path());
}

void AgentAttackState::_Update(float /*deltaTime*/) {
    const float time = timeSinceLastEnter();
    EnemyController* enemy = target.ifAlive();
    // With a share of 0.25 and an interval of 2 seconds, the shot leaves at 0.5 seconds.
    if (enemy && !shownProjectile && delayForProjectile <= time / duration) {
        shownProjectile = true;
        agentCtrl->showProjectile(*enemy);
    }
    if (enemy && !shownDamage && delayForDamage <= time / duration) {
        shownDamage = true;
        agentCtrl->attack(*enemy);
    }
    // Losing the target before the shot ends the swing early; after the shot it runs its full
    // length.
    if ((!enemy && !shownProjectile) || time >= duration)
        stateMachine->tryGoToState(AgentStateID::Idle);
}

}  // namespace Kestin::Orvale
