#pragma once

#include "game/characters/skills/SkillModifiers.h"
#include "platform/scene/Transform.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/services/statemachine/State.h"

#include <string>

namespace Kestin::Orvale {

/// What the elevator and the transporters have in common: they travel, and load and offload money over time. They only
/// decide when and how much; the profile books each move.
class Vehicle {
public:
    /// The progress while no money is being moved.
    static constexpr float noTransfer = -1;

    virtual ~Vehicle() = default;

    /// Empty while it is in its pool.
    const IVariable<std::string>& mapVar() const { return mapVar_; }
    const BigInteger& currentMaxLoad() const { return maxLoad; }

    /// From 0 to 1 during a transfer.
    const IVariable<float>& loadingMoneyProgress() const { return progress; }
    void setLoadingProgress(float share) { progress.setValue(share); }

    /// One step of travel and, on arrival, the decision what to do there.
    virtual void move(float deltaTime) = 0;

protected:
    const std::string& mapID() const { return mapVar_.getValue(); }
    /// Takes the figures of its level, and applies its manager's skill to them.
    void setStats(float speed, const BigIntFloat& load, const BigIntFloat& loadPerSecond);
    /// True on arrival at `nextDestPos`.
    bool travel(Transform& transform, float distance) const;
    /// Seconds for `moneyToLoad`.
    double transferTime() const;
    void leaveWorld();

    Variable<std::string> mapVar_;
    ModifierMapPtr modifierMap;
    RegistrationGroup watches;

    float movingSpeed = 0;
    BigInteger maxLoad;
    Vector3 nextDestPos{0};
    BigInteger moneyToLoad;  // of the transfer in progress

private:
    BigIntFloat loadingSpeed;
    VariableFloat progress{noTransfer};
};

/// Keeps a vehicle travelling. `Base` is the kind of state that its machine runs.
template <class Base, const auto& id>
class VehicleMoveState final : public Base {
public:
    decltype(id) state() const override { return id; }

private:
    void _Update(float deltaTime) override { this->vehicle->move(deltaTime); }
};

/// Lets the seconds of its double parameter pass, and then sends the vehicle on.
template <class Base, const auto& id>
class VehicleTransferState final : public Base {
    using Id = std::remove_cvref_t<decltype(id)>;

public:
    const Id& state() const override { return id; }

private:
    void _onEnter(const Id* prevState, const Value& param) override {
        Base::_onEnter(prevState, param);
        currentTime = 0;
        loadingTime = param.as<double>();
    }

    void _Update(float deltaTime) override {
        currentTime += deltaTime;
        if (loadingTime <= currentTime)
            this->stateMachine->tryGoToState(Id::Move);
        else
            this->vehicle->setLoadingProgress(static_cast<float>(currentTime / loadingTime));
    }

    double loadingTime = 0;
    double currentTime = 0;
};

}  // namespace Kestin::Orvale
