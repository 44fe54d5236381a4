/*
 * Plays its panel's tween at each start, before the base effect starts, and returns to scale one
 * on clear, so reuse begins at normal size.
 */
#include "game/world/combat/EnemyDamageController.h"

#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(EnemyDamageController);

void EnemyDamageController::onCreate() {
    WorldEffect::onCreate();
    WorldObjects::bindOverlay(*this, panel);
}

void EnemyDamageController::start() {
    panel.startTween();
    WorldEffect::start();
}

void EnemyDamageController::clear() {
    transform().setLocalScale(Vector3(1));
}

}  // namespace Kestin::Orvale
