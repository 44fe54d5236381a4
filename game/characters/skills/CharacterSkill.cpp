/*
 * Decides whether an active skill fires and carries it out through the caster. A skill either
 * strikes several enemies at once by way of the floor, or queues further attacks on the caster.
 */
#include "game/characters/skills/CharacterSkill.h"

#include "game/characters/skills/SkillCaster.h"
#include "zuengine/foundation/core/Random.h"

namespace Kestin::Orvale {

bool ActiveAgentSkill::canApply(float multiplier) const {
    // A multiplier of 1.5 raises a probability of 0.2 to 0.3.
    return Random::nextFloat() <= probability * multiplier;
}

bool InstantKillAgentSkill::skillAttack(SkillCaster& agent, float) const {
    ISkillFloor* floor = agent.skillFloor();
    if (floor)
        floor->instantKillMultipleEnemy(count);
    return floor != nullptr;
}

bool MultipleHitAgentSkill::skillAttack(SkillCaster& agent, float) const {
    constexpr double secondsBetweenHits = 0.2;
    // The first hit is scheduled too, with no delay: three hits are due at 0, 0.2 and 0.4 seconds.
    for (int hit = 0; hit < hitCount; ++hit)
        agent.scheduleHit(hit * secondsBetweenHits);
    return true;
}

bool DealDamageAgentSkill::canApply(float) const {
    return ActiveAgentSkill::canApply(1);
}

bool DealDamageAgentSkill::skillAttack(SkillCaster& agent, float multiplier) const {
    ISkillFloor* floor = agent.skillFloor();
    // Damage 100 with a `damageMultiplier` of 3 and a multiplier of 1.5 strikes for 450.
    if (floor)
        floor->attackMultipleEnemy(agent.currentDamage() * damageMultiplier * multiplier, targetCount);
    return floor != nullptr;
}

}  // namespace Kestin::Orvale
