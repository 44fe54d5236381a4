#pragma once

#include "game/characters/skills/SkillModifiers.h"
#include "platform/scene/Geometry.h"

#include <cstdint>

namespace Kestin::Orvale {

class EnemyController;

/// The component that hosts a fight: a floor, or a bounty mission. Agents ask it for targets, and enemies report to it.
class ICombatController {
public:
    virtual ~ICombatController() = default;

    virtual bool canUseSkill() const = 0;
    /// Projectiles are turned towards their target, and do not just fly to the right.
    virtual bool canChangeProjectileDirection() const = 0;
    /// The living enemy to attack now, or null.
    virtual EnemyController* tryGetTarget() const = 0;
    /// Where the enemy of that `order` walks to.
    virtual Vector3 getEnemyMoveDesPos(std::uint8_t index) const = 0;

    /// It has appeared, and can be attacked.
    virtual void onEnemySpawned(EnemyController& enemy) = 0;
    /// It has begun to die.
    virtual void onEnemyGone(EnemyController& enemy) = 0;
    /// Its death has played out; it returns to its pool next.
    virtual void onEnemyDie(EnemyController& enemy) = 0;

    virtual ModifierMapPtr modifier() const = 0;
};

}  // namespace Kestin::Orvale
