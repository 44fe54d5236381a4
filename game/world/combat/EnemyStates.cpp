/*
 * Drives an enemy by calling its controller each frame. Spawn waits and starts the tween, Move
 * walks, Damage counts down its stun, and Die reports twice, on entry and at its end. Move accepts
 * only an enemy with hit points and Die only one without, so the two never compete.
 */
#include "game/world/combat/EnemyStates.h"

#include "game/world/combat/EnemyController.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/foundation/core/Random.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(EnemyStateMachine);
REGISTER_COMPONENT(EnemySpawnState);
REGISTER_COMPONENT(EnemyMoveState);
REGISTER_COMPONENT(EnemyDamageState);
REGISTER_COMPONENT(EnemyDieState);

void EnemyState::onCreate() {
    AnimatedCharacterState::onCreate();
    enemyCtrl = getComponent<EnemyController>();
}

void EnemySpawnState::_onEnter(const EnemyStateID* prevState, const Value& param) {
    EnemyState::_onEnter(prevState, param);
    const Vector2 range = enemyCtrl->spawnOffsetRandomRange();
    spawnTimeOffset = Random::nextFloat(range.x, range.y);
    spawned = false;
}

void EnemySpawnState::_Update(float /*deltaTime*/) {
    if (spawned || stateTimerFrame() < spawnTimeOffset)
        return;
    // The state lasts until the tween ends, so without this flag each further update would start
    // the tween again.
    spawned = true;
    enemyCtrl->playSpawnAnimation();
}

bool EnemyMoveState::_isReady(const Value& /*param*/) {
    return enemyCtrl->isAlive();
}

void EnemyMoveState::_Update(float deltaTime) {
    enemyCtrl->move(deltaTime);
}

void EnemyDamageState::_onEnter(const EnemyStateID* prevState, const Value& param) {
    EnemyState::_onEnter(prevState, param);
    duration = param.as<float>();
}

void EnemyDamageState::_Update(float deltaTime) {
    // Move refuses an enemy without hit points, and that refusal is what leads to die(). The test
    // precedes the subtraction: 0.5 seconds in frames of 0.2 reads 0.5, 0.3, 0.1, then ends at
    // -0.1.
    if (duration <= 0 && !stateMachine->tryGoToState(EnemyStateID::Move))
        enemyCtrl->die();
    duration -= deltaTime;
}

bool EnemyDieState::_isReady(const Value& /*param*/) {
    return !enemyCtrl->isAlive();
}

void EnemyDieState::_onEnter(const EnemyStateID* prevState, const Value& param) {
    EnemyState::_onEnter(prevState, param);
    duration = param.as<float>();
    // Reported on entry, so the host can drop the enemy while its death still plays.
    enemyCtrl->onEnemyGone();
}

void EnemyDieState::_Update(float /*deltaTime*/) {
    if (timeSinceLastEnter() >= duration)
        enemyCtrl->onEnemyDie();
}

}  // namespace Kestin::Orvale
