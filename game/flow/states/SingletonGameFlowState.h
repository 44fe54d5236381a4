#pragma once

#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"

#include <memory>

namespace Kestin::Orvale {

/// The base of every game state: its one object is `Self::instance()`. REGISTER_GAME_STATE puts it into the machine.
template <class Self, class Base = GameStateMachine::FlowState>
class SingletonGameFlowState : public Base {
public:
    using Base::Base;

    static Self& instance() { return *shared(); }
    static const std::shared_ptr<Self>& shared() {
        static const auto& state = *new std::shared_ptr<Self>(std::make_shared<Self>());
        return state;
    }
};

}  // namespace Kestin::Orvale
