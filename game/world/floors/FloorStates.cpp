/*
 * Drives a floor's loop of spawning and waiting. SpawnEnemy puts one enemy on the floor during its
 * own entry and passes to Battle, which waits and then tries SpawnEnemy again; when that is
 * refused the floor rests in Idle, which keeps asking. Unlock and Unblock lead into the loop
 * through Battle and Idle.
 */
#include "game/world/floors/FloorStates.h"

#include "game/flow/effects/GainEffects.h"
#include "game/world/floors/FloorController.h"
#include "game/world/rewards/Reward.h"
#include "game/world/tower/OrvaleController.h"
#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(FloorStateMachine);
REGISTER_COMPONENT(FloorIdleState);
REGISTER_COMPONENT(FloorUnlockState);
REGISTER_COMPONENT(FloorUnblockState);
REGISTER_COMPONENT(FloorSpawnEnemyState);
REGISTER_COMPONENT(FloorBattleState);

void FloorState::onCreate() {
    State::onCreate();
    floorCtrl = getComponent<FloorController>();
}

void FloorIdleState::_Update(float /*deltaTime*/) {
    stateMachine->tryGoToState(FloorStateID::SpawnEnemy);
}

void FloorUnlockState::_onEnter(const FloorStateID* /*prevState*/, const Value& param) {
    const auto* unlock = param.tryAs<Param>();
    if (!unlock) {
        EngineLog::logError("FloorUnlockState param is null", sceneObject().path());
        throw ArgumentException("Floor unlock in param is not valid");
    }
    anim = TemplatePoolManager::instance().getTemplateInstance<Effect>(unlock->floorUnlockAnimPath);
    anim->transform().setPosition(transform().position());
    OrvaleController::instance().updateDrillPos(*floorCtrl);

    // A missing reward, or one that is not a TokenReward, throws.
    const auto* token = unlock->reward ? unlock->reward->as<TokenReward>() : nullptr;
    if (!token)
        throw ArgumentException("Unhandled reward type on floor unlocked");
    GainEffects::playTicket(token->tokenType, transform().position());
}

void FloorUnlockState::_Update(float /*deltaTime*/) {
    if (timeSinceLastEnter() >= delay)
        stateMachine->tryGoToState(FloorStateID::Battle, 0.f);
}

void FloorUnlockState::_onExit(const FloorStateID& /*nextState*/) {
    WorldObjects::release(anim);
}

void FloorUnlockState::clear() {
    FloorState::clear();
    // Covers a floor that is cleared while the effect is still playing.
    WorldObjects::release(anim);
}

void FloorUnblockState::_Update(float deltaTime) {
    // Tested before the subtraction: a delay of 1 with steps of 0.5 runs 0.5, 0, -0.5 and leaves
    // on the fourth update.
    if (timer < 0)
        stateMachine->tryGoToState(FloorStateID::Idle);
    else
        timer -= deltaTime;
}

bool FloorSpawnEnemyState::_isReady(const Value& /*param*/) {
    // A refusal makes tryGoToState() return false, which is how Battle knows to fall back to Idle.
    return floorCtrl->canSpawnNext();
}

void FloorSpawnEnemyState::_onEnter(const FloorStateID* /*prevState*/, const Value& /*param*/) {
    floorCtrl->spawnEnemy();
}

void FloorBattleState::_Update(float /*deltaTime*/) {
    if (timeSinceLastEnter() >= timer && !stateMachine->tryGoToState(FloorStateID::SpawnEnemy))
        stateMachine->tryGoToState(FloorStateID::Idle);
}

}  // namespace Kestin::Orvale
