#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/pools/IObjectPool.h"
#include "zustage/services/assets/pools/Recyclable.h"
#include "zustage/services/statemachine/IStateMachine.h"
#include "zustage/services/statemachine/StateID.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ZuStage {

/// One state of the SceneStateMachine on the same object. The component is enabled only while it is the current state
/// of a machine that is not paused. Subclasses that override onCreate, clear or dispose call these too.
template <class A>
class State : public Platform::Component, public IPoolableComponent, public ZuEngine::IMonitoredPoolObject {
public:
    /// One of the id class's constants.
    virtual const A& state() const = 0;
    int stateId() const { return state().id(); }

    bool inState() const { return enabled(); }
    void setInState(bool inState) { setEnabled(inState); }
    bool isReady(const ZuEngine::Value& param = {}) { return _isReady(param); }

    /// With the previous id, after each enter.
    const ZuEngine::Event<const A*>& onEnterEvent() const { return entered; }
    /// With the next id, after each exit.
    const ZuEngine::Event<A>& onExitEvent() const { return exited; }

    // Times are the machine's scaled seconds. What never happened is about 3.4e38 seconds ago.

    float timeScale() const { return stateMachine->getTimeScale(); }
    double currentScaledTime() const { return stateMachine->getTime(); }
    float timeSinceLastEnter() const { return static_cast<float>(currentScaledTime() - lastEnterTime); }
    float timeSinceLastExit() const { return static_cast<float>(currentScaledTime() - lastExitTime); }
    /// The length of this visit so far, pauses left out.
    float stateTimerFrame() const { return stateTimerFrame_; }

    // The states that may not follow this one.

    bool canSerial(int id) const { return std::ranges::find(bannedSerialStates, id) == bannedSerialStates.end(); }
    bool canSerial(const A& id) const { return canSerial(id.id()); }
    void banSerialState(const A& id) { bannedSerialStates.push_back(id.id()); }
    /// Takes back one ban.
    void unbanSerialState(const A& id) {
        if (const auto ban = std::ranges::find(bannedSerialStates, id.id()); ban != bannedSerialStates.end())
            bannedSerialStates.erase(ban);
    }
    void unbanAllSerialStates() { bannedSerialStates.clear(); }

    // For the machine.

    void onEnter(const A* prevState, const ZuEngine::Value& param) {
        stateTimerFrame_ = 0;
        lastEnterTime = currentScaledTime();
        setInState(true);
        _onEnter(prevState, param);
        entered.fire(prevState);
    }

    void onExit(const A& nextState) {
        lastExitTime = currentScaledTime();
        setInState(false);
        _onExit(nextState);
        exited.fire(nextState);
    }

    /// Tells the state that the machine's time scale has been set.
    virtual void setTimeScale(float /*scale*/) {}
    void start() override {}
    /// Forgets the times, the listeners and the bans, those of the template too.
    void clear() override { reset(); }
    virtual void dispose() { reset(); }

    bool inPool() const final { return inPool_; }
    void setInPool(bool inPool) final { inPool_ = inPool; }

protected:
    void onCreate() override { stateMachine = getComponent<IStateMachine<A>>(); }

    virtual bool _isReady(const ZuEngine::Value& /*param*/) { return true; }
    virtual void _onEnter(const A* /*prevState*/, const ZuEngine::Value& /*param*/) {}
    virtual void _onExit(const A& /*nextState*/) {}
    virtual void _Update(float scaledDeltaTime) = 0;

    void setStateTimerFrame(float seconds) { stateTimerFrame_ = seconds; }

    Platform::Handle<IStateMachine<A>> stateMachine;

private:
    static constexpr double never = std::numeric_limits<float>::lowest();

    void onUpdate() final {
        const float scaledDeltaTime = Platform::Time::deltaTime() * timeScale();
        stateTimerFrame_ += scaledDeltaTime;
        _Update(scaledDeltaTime);
    }

    void reset() {
        lastEnterTime = lastExitTime = never;
        stateTimerFrame_ = 0;
        entered.clear();
        exited.clear();
        unbanAllSerialStates();
        setInState(false);
    }

    std::vector<int> bannedSerialStates;
    ZuEngine::SmartEvent<const A*> entered;
    ZuEngine::SmartEvent<A> exited;
    double lastEnterTime = never;
    double lastExitTime = never;
    float stateTimerFrame_ = 0;
    bool inPool_ = false;

    DESCRIBE_FIELDS(State, (Platform::Component), bannedSerialStates)
};

}  // namespace ZuStage
