#pragma once

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Relay.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/foundation/core/Value.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/services/statemachine/ChangeGate.h"
#include "zustage/services/statemachine/StateParam.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZuStage {

template <class Id>
class GameFlowState;

/// Carries the flow of the game from one boot step or screen to the next. `Id` is an enumeration whose zero means no
/// state. A change runs the old state's exit, the before-change listeners, the new state's enter and the after-change
/// listeners; of these, only the enter may ask for another change.
template <class Id>
class StateMachine {
public:
    using FlowState = GameFlowState<Id>;
    using SharedData = std::map<std::string, ZuEngine::Value>;

    /// The first state registered under an id stays.
    void registerState(std::shared_ptr<FlowState> state, std::string groupName) {
        if (stateHandlerList.tryAdd(state->stateId(), state))
            state->assignStateMachine(*this, std::move(groupName));
    }

    /// Null before the first change and after `clear`.
    FlowState* currentGameState() const { return activeState; }

    /// Throws KeyNotFoundException.
    FlowState& getState(Id id) const { return *stateHandlerList.at(id); }
    FlowState* tryGetState(Id id) const {
        const auto* state = stateHandlerList.find(id);
        return state ? state->get() : nullptr;
    }
    template <class T>
    T* tryGetStateAs(Id id) const {
        return dynamic_cast<T*>(tryGetState(id));
    }

    SharedData& getSharedDataDictionary(const std::string& groupName) { return groupSharedData[groupName]; }

    // Listeners take the previous id and the new one.
    ZuEngine::Relay<Id, Id>& onBeforeChangeStateFromTo() { return beforeChange; }
    ZuEngine::Relay<Id, Id>& onChangedStateFromTo() { return afterChange; }

    void changeState(Id id, StateParamPtr param = nullptr) {
        if (FlowState* target = tryGetState(id))
            gate.submit({target, std::move(param)}, [this](const Request& request) { carryOut(request); });
        else
            ZuEngine::LogUtil::logError("Cannot Change State - State Not Found: " + ZuEngine::toText(id));
    }

    void process() {
        if (activeState)
            activeState->process();
    }

    /// Leaves the active state without telling the listeners, and cleans up every state. All stay registered.
    void clear() {
        gate.whileClosed([this] {
            if (const auto dropped = gate.takeQueued()) {
                ZuEngine::LogUtil::log("State Machine Clear - ignoring queued state: " +
                                       ZuEngine::typeName(typeid(*dropped->target)));
            }
            if (activeState)
                activeState->doExit(Id{});
            activeState = nullptr;
            for (const auto& state : stateHandlerList.values())
                state->cleanUp();
        });
    }

    /// Clears the machine and forgets the states of that group, so that the ids they held may be registered again.
    void unregisterGroup(const std::string& groupName) {
        clear();
        std::vector<Id> ids;
        for (const auto& state : stateHandlerList.values())
            if (state->groupName() == groupName)
                ids.push_back(state->stateId());
        for (const Id id : ids)
            stateHandlerList.remove(id);
        groupSharedData.erase(groupName);
    }

private:
    struct Request {
        FlowState* target;
        StateParamPtr param;
    };

    void carryOut(const Request& request) {
        const Id from = activeState ? activeState->stateId() : Id{};
        const Id to = request.target->stateId();
        if (activeState)
            activeState->doExit(to);
        beforeChange.dispatch(from, to);
        activeState = request.target;
        gate.entering([&] { request.target->doEnter(request.param, from); });
        afterChange.dispatch(from, to);
    }

    FlowState* activeState = nullptr;
    ZuEngine::SlotDictionary<Id, std::shared_ptr<FlowState>> stateHandlerList;
    std::map<std::string, SharedData> groupSharedData;
    ZuEngine::Relay<Id, Id> beforeChange;
    ZuEngine::Relay<Id, Id> afterChange;
    ChangeGate<Request> gate;
};

/// One boot step or screen of a StateMachine.
template <class Id>
class GameFlowState {
public:
    virtual ~GameFlowState() = default;

    virtual Id stateId() const = 0;
    /// Empty until the state is registered.
    const std::string& groupName() const { return groupName_; }

    /// Runs when the machine is cleared.
    virtual void cleanUp() {}
    virtual void process() {}
    /// The back key was pressed and no popup took it.
    virtual void physicalBackButton() {}

    /// For states that can be entered with a parameter written as texts.
    virtual StateParamPtr createStateParam(const std::vector<std::string>& /*variables*/) {
        throw ZuEngine::NotImplementedException("String Variables not supported for state: " +
                                                ZuEngine::toText(stateId()));
    }

    // For the machine.

    void assignStateMachine(StateMachine<Id>& machine, std::string groupName) {
        stateMachine_ = &machine;
        groupName_ = std::move(groupName);
    }

    void doEnter(StateParamPtr param, Id previous) {
        stateParam = std::move(param);
        prevState = previous;
        onEnter();
    }

    void doExit(Id nextState) {
        onExit(nextState);
        stateParam = nullptr;
    }

protected:
    virtual void onEnter() = 0;
    virtual void onExit(Id nextState) = 0;

    void goToState(Id id, StateParamPtr param = nullptr) { stateMachine().changeState(id, std::move(param)); }

    /// For callbacks that may come after the state has been left.
    void goToStateIfCurrentState(Id id, StateParamPtr param = nullptr) {
        if (isCurrentGameState()) {
            goToState(id, std::move(param));
            return;
        }
        const Id current = currentGameState() ? currentGameState()->stateId() : Id{};
        ZuEngine::LogUtil::logError(ZuEngine::formatText("Wrong state! To: {0} CurrentState: {1}", id, current));
    }

    bool isCurrentGameState() const { return currentGameState() && currentGameState()->stateId() == stateId(); }
    GameFlowState* currentGameState() const { return stateMachine().currentGameState(); }
    GameFlowState& getState(Id id) const { return stateMachine().getState(id); }

    /// The parameter of this visit; null if there is none or it is no T.
    template <class T>
    std::shared_ptr<T> stateParamAs() const {
        return std::dynamic_pointer_cast<T>(stateParam);
    }

    // Data that all the states of a group share, for as long as the machine lives.

    void setSharedData(const std::string& key, ZuEngine::Value data) {
        stateMachine().getSharedDataDictionary(groupName_)[key] = std::move(data);
    }

    /// An empty value reads as T's default. Throws InvalidCastException for a value of another type.
    template <class T>
    std::optional<T> tryGetSharedDataAs(const std::string& key) const {
        const auto& data = stateMachine().getSharedDataDictionary(groupName_);
        const auto found = data.find(key);
        if (found == data.end())
            return std::nullopt;
        return found->second.empty() ? T{} : found->second.template as<T>();
    }

    StateParamPtr stateParam;  // only for the length of a visit
    Id prevState{};            // where the last visit came from

private:
    StateMachine<Id>& stateMachine() const {
        if (!stateMachine_)
            throw ZuEngine::NullReferenceException("The state has not been registered.");
        return *stateMachine_;
    }

    StateMachine<Id>* stateMachine_ = nullptr;
    std::string groupName_;
};

}  // namespace ZuStage
