/*
 * Runs one agent in a fight: it keeps the agent's damage and attack interval, fits the animation
 * to that interval and strikes the target its host names. initialize must come first, as it sets
 * the host, item and modifier map that the rest reads; start then follows the state changes, and
 * clear lets go of everything. Damage and interval are cached, and watches work them out again
 * when something they depend on changes. The attack state reads the interval and calls
 * showProjectile and attack at its own moments.
 */
#include "game/world/combat/AgentController.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/skills/CharacterSkill.h"
#include "game/config/tables/AgentInfo.h"
#include "game/world/combat/EnemyController.h"
#include "game/world/combat/ProjectileController.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

#include <cmath>

namespace Kestin::Orvale {

REGISTER_COMPONENT(AgentController);

namespace {

/// Degrees about the z axis; 0 if the points are as good as the same.
float bearing(Vector3 from, Vector3 to) {
    const Vector3 way = to - from;
    // Only x and y set the angle: from (0, 0, 0) to (0, 2, 0) gives 90, and a point straight to
    // the left gives 180.
    return glm::length(way) > 1e-5f ? glm::degrees(std::atan2(way.y, way.x)) : 0;
}

}  // namespace

void AgentController::initialize(ICombatController& ctrl, AgentPtr agent) {
    combatCtrl = ctrl;
    item = std::move(agent);
    modifierMap = ctrl.modifier();
    // Both caches read the item and the modifier map, so these have to be set first.
    updateDamage();
    updateDuration();

    // The new item is stored before the damage is worked out, since updateDamage reads it. Updates
    // that leave the level alone only swap the item.
    const auto onItemUpdated = [this](const AgentPtr& now, const AgentPtr& old) {
        item = now;
        if (now->level != old->level)
            updateDamage();
    };
    const auto talents = GalleryController::instance().getTalentValueMap(item->agentInfo().index);
    watches.addRegistration({
        InventoryController::instance().agentMap()->monitorUpdateOnly(item->itemID, onItemUpdated),
        AdjustedAgentLevelInfo::onRecalculateInfo().register_([this] { updateDamage(); }),
        talents->monitor(TalentType::DamageMultiplier, [this] { updateDamage(); }),
        modifierMap->monitor(SkillType::AttackDamage, [this] { updateDamage(); }),
        modifierMap->monitor(SkillType::AttackSpeed, [this] { updateDuration(); }),
    });
}

void AgentController::start() {
    // Registered before the base class starts, so that a state entered during that start is seen
    // too.
    watches.addRegistration(stateMachine().onAfterStateChangeFromTo().register_(
        [this](const AgentStateID*, const AgentStateID& after) { OnStateEnter(after); }));
    AnimatedSceneStateController::start();
}

void AgentController::clear() {
    AnimatedSceneStateController::clear();
    // The watches go before the pointers are reset, because their callbacks read item and
    // modifierMap.
    watches.unregister();
    cancelScheduledHits();
    combatCtrl = nullptr;
    item = nullptr;
    modifierMap = nullptr;
}

// An animation length of 1 with an interval of 2 plays at half speed; other states play at 1. The
// scale is set only on entry, so a new attack speed shows from the next swing.
void AgentController::OnStateEnter(const AgentStateID& after) {
    // One swing fills one attack interval.
    setTimeScale(after == AgentStateID::Attack ? item->agentInfo().attackAnimLength / duration : 1);
}

void AgentController::updateDamage() {
    // Starts from the item's own total each time, so modifiers never pile up over repeated calls.
    // Without an AttackDamage modifier the total stands.
    damage = item->getTotalDamage();
    if (const auto factor = modifierMap->TryGetValue(SkillType::AttackDamage))
        damage *= *factor;
}

void AgentController::updateDuration() {
    // An attack speed of 2 with a modifier of 1.25 gives 1 / 2 / 1.25 = 0.4 seconds.
    duration = 1 / item->agentInfo().attackSpeed / modifierMap->getOrDefault(SkillType::AttackSpeed, 1);
}

EnemyController* AgentController::tryGetTarget() const {
    return combatCtrl ? combatCtrl->tryGetTarget() : nullptr;
}

ISkillFloor* AgentController::skillFloor() const {
    // Null if the host is not a skill floor as well.
    return dynamic_cast<ISkillFloor*>(combatCtrl.get());
}

void AgentController::attackCurrentTarget() {
    if (EnemyController* target = tryGetTarget())
        attack(*target);
}

void AgentController::attack(EnemyController& target) {
    if (combatCtrl->canUseSkill() && item->skillState == SkillState::activated)
        skillAttack(target);
    else
        normalAttack(target);
}

void AgentController::normalAttack(EnemyController& target) const {
    if (target.isAlive())
        target.dealDamage(damage);
}

void AgentController::skillAttack(EnemyController& target) {
    bool struck = false;
    // Every active skill that can apply is tried, as |= does not stop at the first success. One
    // that strikes is enough to replace the normal hit.
    for (const auto& skill : item->agentInfo().getSkills())
        if (const auto* active = dynamic_cast<const ActiveAgentSkill*>(skill.get()); active && active->canApply(1))
            struck |= active->skillAttack(*this, 1);
    if (!struck)
        normalAttack(target);
}

void AgentController::showProjectile(const EnemyController& target) {
    const Vector3 origin = projectileSpawnPoint->position();
    const float angle = combatCtrl->canChangeProjectileDirection() ? bearing(origin, target.transform().position()) : 0;
    // The position and angle are copied into the callback, so a projectile that arrives late needs
    // neither the agent nor the target.
    TemplatePoolManager::instance()
        .GetTemplateInstanceFuture<ProjectileController>(item->agentInfo().projectilePath)
        .onSuccess([origin, angle](const Handle<ProjectileController>& projectile) {
            projectile->transform().setPosition(origin);
            projectile->transform().setEulerAngles({0, 0, angle});
        });
}

}  // namespace Kestin::Orvale
