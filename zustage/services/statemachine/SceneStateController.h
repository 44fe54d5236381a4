#pragma once

#include "platform/scene/Component.h"
#include "zustage/services/assets/pools/Recyclable.h"
#include "zustage/services/statemachine/SceneStateMachine.h"

namespace ZuStage {

/// The component through which the game drives an object that has a SceneStateMachine.
template <class Machine>
class SceneStateController : public Platform::Component {
public:
    /// Throws NullReferenceException until the object has been active.
    Machine& stateMachine() const { return *machine; }

    virtual void start() { machine->start(); }

protected:
    void onCreate() override { machine = getComponent<Machine>(); }

private:
    Platform::Handle<Machine> machine;
};

/// A controller whose object lives in a pool. Starting it does not activate the object: whoever takes it does that.
template <class Machine>
class PoolableSceneStateController : public SceneStateController<Machine>, public Recyclable {
public:
    void start() override {
        this->setEnabled(true);
        SceneStateController<Machine>::start();
    }

    void clear() override { this->stateMachine().clear(); }

protected:
    void onCreate() override {
        SceneStateController<Machine>::onCreate();
        this->setEnabled(false);
    }
};

}  // namespace ZuStage
