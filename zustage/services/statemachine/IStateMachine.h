#pragma once

#include "zuengine/events/Event.h"
#include "zuengine/foundation/core/Value.h"

namespace ZuStage {

template <class A>
class State;

/// A machine of state components whose ids are of the class A. A previous id is a pointer: null at the first change.
template <class A = void>
class IStateMachine;

/// `IStateMachine<>` is the clock of any such machine.
template <>
class IStateMachine<> {
public:
    virtual ~IStateMachine() = default;

    /// Stops the current state's frame work. The clock runs on.
    virtual void pause() = 0;
    virtual void unpause() = 0;

    virtual void setTimeScale(float scale) = 0;
    virtual float getTimeScale() const = 0;
    /// Scaled seconds since the start. A float would stop counting frames after a few days of idling.
    virtual double getTime() const = 0;
};

template <class A>
class IStateMachine : public IStateMachine<> {
public:
    /// The lowest id, which `start` enters.
    virtual const A* defaultState() const = 0;
    /// Null before the start and after `clear`.
    virtual State<A>* currentState() const = 0;
    virtual State<A>* tryGetState(const A& id) const = 0;

    /// False if the current state bans it.
    virtual bool canGoToState(const A& id) const = 0;
    virtual bool isReady(const A& id, const ZuEngine::Value& param = {}) const = 0;

    /// Refuses, silently, if the object is inactive or the state is banned, missing or not ready.
    virtual bool tryGoToState(const A& id, ZuEngine::Value param = {}) = 0;
    /// Throws KeyNotFoundException if there is no such state.
    virtual void forceGoToState(const A& id, ZuEngine::Value message = {}) = 0;

    /// Between the old state's exit and the new one's enter.
    virtual const ZuEngine::Event<const A*, A>& onBeforeStateChangeFromTo() const = 0;
    virtual const ZuEngine::Event<const A*, A>& onAfterStateChangeFromTo() const = 0;
};

}  // namespace ZuStage
