#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zustage/services/statemachine/SceneStateMachine.h"

#include <string>

namespace Kestin::Orvale {

class FloorController;

struct FloorStateID final : StateID {
    using StateID::StateID;
    static const FloorStateID Idle, Unlock, Unblock, SpawnEnemy, Battle;
};
inline const FloorStateID FloorStateID::Idle{0}, FloorStateID::Unlock{1}, FloorStateID::Unblock{2},
    FloorStateID::SpawnEnemy{3}, FloorStateID::Battle{4};

using FloorStateMachine = SceneStateMachine<FloorStateID>;

class FloorState : public State<FloorStateID> {
protected:
    void onCreate() override;

    Handle<FloorController> floorCtrl;
};

/// Waits until an enemy may be spawned, which on a floor that is not unlocked is never.
class FloorIdleState final : public FloorState {
public:
    const FloorStateID& state() const override { return FloorStateID::Idle; }

private:
    void _Update(float deltaTime) override;
};

/// Celebrates a floor that has just been bought.
class FloorUnlockState final : public FloorState {
public:
    /// The component by which the effect's template is pooled.
    using Effect = SimpleRecyclable;

    struct Param {
        std::string floorUnlockAnimPath;
        RewardPtr reward;
    };

    const FloorStateID& state() const override { return FloorStateID::Unlock; }
    void clear() override;

private:
    void _onEnter(const FloorStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;
    void _onExit(const FloorStateID& nextState) override;

    float delay = 0;  // seconds
    Handle<Effect> anim;

    DESCRIBE_FIELDS(FloorUnlockState, (State<FloorStateID>), delay)
};

/// The pause after the rock has gone.
class FloorUnblockState final : public FloorState {
public:
    const FloorStateID& state() const override { return FloorStateID::Unblock; }

private:
    void _onEnter(const FloorStateID*, const Value&) override { timer = delay; }
    void _Update(float deltaTime) override;

    float delay = 0;  // seconds
    float timer = 0;

    DESCRIBE_FIELDS(FloorUnblockState, (State<FloorStateID>), delay)
};

/// Spawns one enemy, and hands over to Battle at once.
class FloorSpawnEnemyState final : public FloorState {
public:
    const FloorStateID& state() const override { return FloorStateID::SpawnEnemy; }

private:
    bool _isReady(const Value& param) override;
    void _onEnter(const FloorStateID* prevState, const Value& param) override;
    void _Update(float) override {}
};

/// The pause before the next spawn, of as many seconds as its float parameter says.
class FloorBattleState final : public FloorState {
public:
    const FloorStateID& state() const override { return FloorStateID::Battle; }

private:
    void _onEnter(const FloorStateID*, const Value& param) override { timer = param.as<float>(); }
    void _Update(float deltaTime) override;

    float timer = 0;
};

}  // namespace Kestin::Orvale
