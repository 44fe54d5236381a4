#pragma once

#include "game/world/combat/EnemyTarget.h"
#include "game/world/tower/AnimatedSceneStateController.h"

namespace Kestin::Orvale {

class AgentController;

struct AgentStateID final : StateID {
    using StateID::StateID;
    static const AgentStateID Idle, Attack;
};
inline const AgentStateID AgentStateID::Idle{0}, AgentStateID::Attack{1};

using AgentStateMachine = SceneStateMachine<AgentStateID>;

class AgentState : public AnimatedCharacterState<AgentStateID> {
protected:
    void onCreate() override;

    Handle<AgentController> agentCtrl;
};

/// Waits for a target, and for the attack interval to pass.
class AgentIdleState final : public AgentState {
public:
    const AgentStateID& state() const override { return AgentStateID::Idle; }

private:
    void _Update(float deltaTime) override;
};

/// One attack interval, with at most one shot and one hit in it.
class AgentAttackState final : public AgentState {
public:
    const AgentStateID& state() const override { return AgentStateID::Attack; }

private:
    bool _isReady(const Value& param) override;
    void _onEnter(const AgentStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;
    void _onExit(const AgentStateID&) override { target = {}; }

    // Shares of the interval
    float delayForProjectile = 0;
    float delayForDamage = 0;

    float duration = 0;
    bool shownProjectile = false;
    bool shownDamage = false;
    EnemyTarget target;

    DESCRIBE_FIELDS(AgentAttackState, (AnimatedCharacterState<AgentStateID>), delayForProjectile, delayForDamage)
};

}  // namespace Kestin::Orvale
