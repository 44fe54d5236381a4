#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// Takes the tower down on the way to another world.
class BattleCleanUpState final : public UIPanelGameState<BattleCleanUpState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(std::string nextMapID) : nextMapID(std::move(nextMapID)) {}

        std::string nextMapID;
    };

    BattleCleanUpState();

private:
    void showPanel() override;
};

}  // namespace Kestin::Orvale
