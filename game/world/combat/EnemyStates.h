#pragma once

#include "game/world/tower/AnimatedSceneStateController.h"

namespace Kestin::Orvale {

class EnemyController;

struct EnemyStateID final : StateID {
    using StateID::StateID;
    static const EnemyStateID Spawn, Move, Damage, Die;
};
inline const EnemyStateID EnemyStateID::Spawn{0}, EnemyStateID::Move{1}, EnemyStateID::Damage{2}, EnemyStateID::Die{3};

using EnemyStateMachine = SceneStateMachine<EnemyStateID>;

class EnemyState : public AnimatedCharacterState<EnemyStateID> {
protected:
    void onCreate() override;

    Handle<EnemyController> enemyCtrl;
};

/// Unseen for a random moment, and then appearing. The end of the spawn tween ends the state.
class EnemySpawnState : public EnemyState {
public:
    const EnemyStateID& state() const override { return EnemyStateID::Spawn; }

protected:
    void _onEnter(const EnemyStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;

    float spawnTimeOffset = 0;  // seconds

private:
    bool spawned = false;
};

/// Walks to its place in the queue, and waits there.
class EnemyMoveState : public EnemyState {
public:
    const EnemyStateID& state() const override { return EnemyStateID::Move; }

protected:
    bool _isReady(const Value& param) override;
    void _Update(float deltaTime) override;
};

/// Stunned by a hit, for the seconds of its float parameter. It then walks on, or dies.
class EnemyDamageState : public EnemyState {
public:
    const EnemyStateID& state() const override { return EnemyStateID::Damage; }

protected:
    void _onEnter(const EnemyStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;

    float duration = 0;  // what is left of it
};

/// Out of the fight at once, and dead after the seconds of its float parameter.
class EnemyDieState : public EnemyState {
public:
    const EnemyStateID& state() const override { return EnemyStateID::Die; }

protected:
    bool _isReady(const Value& param) override;
    void _onEnter(const EnemyStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;

private:
    float duration = 0;
};

}  // namespace Kestin::Orvale
