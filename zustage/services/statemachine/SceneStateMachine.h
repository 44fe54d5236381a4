#pragma once

#include "platform/device/EngineLog.h"
#include "zustage/services/statemachine/ChangeGate.h"
#include "zustage/services/statemachine/State.h"

#include <utility>
#include <vector>

namespace ZuStage {

/// Runs the state components of the class S on its own object, on a scaled clock of its own. A change runs the old
/// state's exit, the before event, the new state's enter and the after event; of these, only the enter may ask for
/// another change. What an enter throws is logged, and the change goes on.
template <class A, class S = State<A>>
class SceneStateMachine : public Platform::Component,
                          public IStateMachine<A>,
                          public IPoolableComponent,
                          public ZuEngine::IMonitoredPoolObject {
public:
    /// Indexed by id, with nulls in the gaps.
    const std::vector<Platform::Handle<S>>& allStates() const { return states; }
    const A* defaultState() const override { return lowestId; }
    S* currentState() const override { return current.get(); }

    S* tryGetState(int id) const { return id >= 0 && id < std::ssize(states) ? states[id].get() : nullptr; }
    S* tryGetState(const A& id) const override { return tryGetState(id.id()); }
    template <class X>
    X* tryGetStateAs(const A& id) const {
        return dynamic_cast<X*>(tryGetState(id));
    }

    const ZuEngine::Event<const A*, A>& onBeforeStateChangeFromTo() const override { return beforeChange; }
    const ZuEngine::Event<const A*, A>& onAfterStateChangeFromTo() const override { return afterChange; }

    // Changing state

    bool canGoToState(const A& id) const override { return !current || current->canSerial(id); }

    bool isReady(const A& id, const ZuEngine::Value& param = {}) const override {
        S* state = tryGetState(id);
        return state && state->isReady(param);
    }

    bool tryGoToState(const A& id, ZuEngine::Value param = {}) override {
        if (!sceneObject().activeInHierarchy() || !canGoToState(id) || !isReady(id, param))
            return false;
        forceGoToState(id, std::move(param));
        return true;
    }

    void forceGoToState(const A& id, ZuEngine::Value message = {}) override {
        S* target = tryGetState(id);
        if (!target)
            throw ZuEngine::KeyNotFoundException(name() + " has no state for " + id.toString());
        gate.submit({target, std::move(message)}, [this](const Request& request) { carryOut(request); });
    }

    // The clock

    void pause() override { setStateRunning(false); }
    void unpause() override { setStateRunning(true); }
    double getTime() const override { return frameTimer; }
    float getTimeScale() const override { return timeScale; }
    void setTimeScale(float scale) override {
        timeScale = scale;
        forEachState([scale](State<A>& state) { state.setTimeScale(scale); });
    }

    // Life in a pool

    /// The object must have been active once, for that is when the machine finds its states.
    void start() override {
        if (!lowestId)
            throw ZuEngine::InvalidOperationException(name() + " has no state to start in.");
        frameTimer = 0;
        forEachState([](State<A>& state) { state.start(); });
        forceGoToState(*lowestId);
    }

    /// Back to how it was before the start, without listeners. No exit runs and no event fires.
    void clear() override {
        reset();
        forEachState([](State<A>& state) { state.clear(); });
    }

    void dispose() {
        reset();
        forEachState([](State<A>& state) { state.dispose(); });
        states.clear();
        lowestId = nullptr;
    }

    bool inPool() const final { return inPool_; }
    void setInPool(bool inPool) final { inPool_ = inPool; }

protected:
    void onCreate() override {
        for (S* state : sceneObject().template getComponents<S>()) {
            const int id = state->stateId();
            if (id < 0)
                throw ZuEngine::IndexOutOfRangeException("A state's id cannot be negative.");
            if (tryGetState(id))
                throw ZuEngine::Exception("Duplicated State Found");
            if (id >= std::ssize(states))
                states.resize(id + 1);
            if (!lowestId || id < lowestId->id())
                lowestId = &state->state();
            state->setInState(false);
            states[id] = state;
        }
    }

private:
    struct Request {
        Platform::Handle<S> target;
        ZuEngine::Value param;
    };

    void onUpdate() final { frameTimer += Platform::Time::deltaTime() * timeScale; }

    void carryOut(const Request& request) {
        const A* from = current ? &current->state() : nullptr;
        const A& to = request.target->state();
        if (current)
            current->onExit(to);
        beforeChange.fire(from, to);
        current = request.target;
        gate.entering([&] {
            try {
                request.target->onEnter(from, request.param);
            } catch (...) {
                Platform::EngineLog::logException(std::current_exception(), sceneObject().path());
            }
        });
        afterChange.fire(from, to);
    }

    template <class Action>
    void forEachState(Action action) {
        for (std::size_t id = 0; id < states.size(); ++id) {
            if (states[id])
                action(*states[id]);
        }
    }

    void setStateRunning(bool running) {
        if (current)
            current->setInState(running);
    }

    void reset() {
        frameTimer = 0;
        timeScale = 1;
        current = nullptr;
        beforeChange.clear();
        afterChange.clear();
        gate.reset();
    }

    std::vector<Platform::Handle<S>> states;
    const A* lowestId = nullptr;
    Platform::Handle<S> current;
    ZuEngine::SmartEvent<const A*, A> beforeChange;
    ZuEngine::SmartEvent<const A*, A> afterChange;
    ChangeGate<Request> gate;
    double frameTimer = 0;
    float timeScale = 1;
    bool inPool_ = false;

    DESCRIBE_FIELDS(SceneStateMachine, (Platform::Component), timeScale)
};

}  // namespace ZuStage
