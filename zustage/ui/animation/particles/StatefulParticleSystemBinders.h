/*
 * Looks up a state name in a table of values and gives the emitter the value found, or a default
 * if there is none. The template owns the table and the lookup, and a derived class says how a
 * value is applied through _doChangeState and _doDefaultState.
 */
#pragma once

#include "platform/animation/particles/ParticleSystem.h"
#include "zustage/ui/binders/stateful/WidgetStatefulBase.h"

#include <string>
#include <vector>

namespace ZuStage {

/// Gives an emitter one of the template's values by "state".
template <class T>
class StatefulParticleSystemBinderBase : public WidgetStatefulBase<T> {
public:
    struct State {
        std::string stateName;  // one name, or several with commas
        T value{};

        DESCRIBE_FIELDS(State, (), stateName, value)
    };

protected:
    // An override must call this before it uses myParticleSystem, which is resolved here.
    void onCreate() override {
        this->resolve(myParticleSystem);
        WidgetStatefulBase<T>::onCreate();
    }

    virtual void _doChangeState(const T& value) = 0;
    /// For a state that the table does not name.
    virtual void _doDefaultState() = 0;

    Platform::Handle<Platform::ParticleSystem> myParticleSystem;

private:
    typename WidgetStatefulBase<T>::StateDict generateStateDict() override {
        return this->tableOf(states, &State::value);
    }
    void doChangeState(const std::string& state) final {
        // A null result means that the table lacks the state, so an entry whose value is merely
        // T{} is still applied as a value.
        if (const T* value = this->findState(state))
            _doChangeState(*value);
        else
            _doDefaultState();
    }

    std::vector<State> states;

    DESCRIBE_FIELDS(StatefulParticleSystemBinderBase, (WidgetBinder), myParticleSystem, states)
};

class StatefulParticleSystemStartColorBinder : public StatefulParticleSystemBinderBase<Platform::MinMaxGradient> {
    void onCreate() override;
    void _doChangeState(const Platform::MinMaxGradient& value) override { myParticleSystem->setStartColor(value); }
    void _doDefaultState() override { _doChangeState(defaultValue); }

    // Taken once in onCreate, so later state changes do not alter what the default state restores.
    Platform::MinMaxGradient defaultValue;
};

}  // namespace ZuStage
