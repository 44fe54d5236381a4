#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// Shows what a world earned while the player was away, or goes straight on to the tower if that is nothing.
class IdleSummaryState final : public UIPanelGameState<IdleSummaryState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(std::string mapID) : mapID(std::move(mapID)) {}

        std::string mapID;
    };

    IdleSummaryState();

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
