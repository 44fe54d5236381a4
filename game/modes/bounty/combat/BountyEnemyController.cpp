/*
 * Drives a bounty monster from its start to the line: initialize() gives it life, speed and place,
 * the move state walks it on each update, and a hit passes through the damage state back to
 * walking or to death. The walk obeys the pause flag of the fight, which it reaches through the
 * monster's host.
 */
#include "game/modes/bounty/combat/BountyEnemyController.h"

#include "game/modes/bounty/combat/BountyCombatController.h"
#include "game/modes/bounty/screens/BountyMissionCombatState.h"
#include "game/world/screens/EnemyUIPanel.h"
#include "platform/assets/ComponentRegistry.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(BountyEnemyController);
REGISTER_COMPONENT(BountyEnemySpawnState);
REGISTER_COMPONENT(BountyEnemyMoveState);
REGISTER_COMPONENT(BountyEnemyDamageState);

namespace {

constexpr float speedUnit = 0.1f;  // world units a second for each point of the mission's speed

// A monster with no host, or with a host that is not a bounty fight, counts as paused and stays
// put.
bool paused(const EnemyController& enemy) {
    const auto* monster = dynamic_cast<const BountyEnemyController*>(&enemy);
    const auto* fight = monster ? dynamic_cast<const BountyCombatController*>(monster->host()) : nullptr;
    return !fight || fight->pause;
}

}  // namespace

void BountyEnemyController::initialize(const BigInteger& hp, float speed, Vector3 startPoint, Vector3 destination_,
                                       ICombatController& host) {
    beginLife(host, BigIntFloat(hp), speed * speedUnit);
    transform().setPosition(startPoint);
    destination = destination_;
}

// Compares x only, as the walk runs toward smaller x: with the line at -3, a monster at 2.5 is
// still short and one at -3 has arrived.
bool BountyEnemyController::hasArrivedDestination() const {
    return transform().position().x <= destination.x;
}

std::unique_ptr<EnemyUIPanel> BountyEnemyController::setupUI() {
    return std::make_unique<BountyEnemyUIPanel>(*this);
}

void BountyEnemySpawnState::_onEnter(const EnemyStateID* prevState, const Value& param) {
    EnemySpawnState::_onEnter(prevState, param);
    spawnTimeOffset = 0;
}

void BountyEnemyMoveState::_onEnter(const EnemyStateID* prevState, const Value& /*param*/) {
    // After a hit the walking animation is left as it is. A null prevState counts as a fresh start
    // and plays it.
    if (!prevState || *prevState != EnemyStateID::Damage)
        playAnimation();
}

void BountyEnemyMoveState::_Update(float deltaTime) {
    if (paused(*enemyCtrl))
        return;
    enemyCtrl->move(deltaTime);
    if (static_cast<const BountyEnemyController&>(*enemyCtrl).hasArrivedDestination())
        BountyMissionCombatState::BountyMissionLose();
}

void BountyEnemyDamageState::_Update(float /*deltaTime*/) {
    // The refusal of Move is what kills the monster, so a change to when Move is accepted also
    // changes who dies.
    if (!stateMachine->tryGoToState(EnemyStateID::Move))
        enemyCtrl->die();
}

}  // namespace Kestin::Orvale
