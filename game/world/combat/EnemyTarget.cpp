/*
 * Notes the enemy's life number when made: a target taken in life 3 gives null once clear() makes
 * it 4.
 */
#include "game/world/combat/EnemyTarget.h"

#include "game/world/combat/EnemyController.h"

namespace Kestin::Orvale {

EnemyTarget::EnemyTarget(EnemyController* enemy) : enemy(enemy), life(enemy ? enemy->life() : 0) {}

EnemyController* EnemyTarget::ifAlive() const {
    return enemy && enemy->life() == life && enemy->isAlive() ? enemy.get() : nullptr;
}

}  // namespace Kestin::Orvale
