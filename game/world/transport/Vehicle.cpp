/*
 * Does the arithmetic that vehicles share: figures scaled by the manager's skill, one step of
 * travel, and the duration of a transfer.
 */
#include "game/world/transport/Vehicle.h"

#include "game/characters/skills/CharacterSkill.h"
#include "game/world/tower/WorldObjects.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/util/VectorExtension.h"

namespace Kestin::Orvale {

void Vehicle::setStats(float speed, const BigIntFloat& load, const BigIntFloat& loadPerSecond) {
    // A skill that is not in the map counts as 1 and leaves the figure as it is. The map must be
    // set before this call.
    movingSpeed = speed * modifierMap->getOrDefault(SkillType::MoveSpeed, 1);
    maxLoad = BigInteger(load * modifierMap->getOrDefault(SkillType::Overload, 1));
    loadingSpeed = loadPerSecond * modifierMap->getOrDefault(SkillType::LoadSpeed, 1);
}

bool Vehicle::travel(Transform& transform, float distance) const {
    WorldObjects::moveTowards(transform, nextDestPos, distance);
    return StageMathExtension::isApproximatelyEqual(transform.position(), nextDestPos);
}

double Vehicle::transferTime() const {
    // Dividing as BigIntFloat keeps the fraction: 500 at 200 a second takes 2.5 seconds, not 2.
    return static_cast<float>(BigIntFloat(moneyToLoad) / loadingSpeed);
}

void Vehicle::leaveWorld() {
    mapVar_.setValue({});
    watches.unregister();
    setLoadingProgress(noTransfer);
    // setStats reads this map, so a new one has to be assigned before the vehicle is used again.
    modifierMap = nullptr;
}

}  // namespace Kestin::Orvale
