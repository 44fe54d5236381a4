/*
 * Defines the state of a floor's detail window, opened with a map id and a floor number.
 */
#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// The figures of one floor.
class FarmDetailState final : public UIPanelGameState<FarmDetailState> {
public:
    struct Param : StateParamOf<Param> {
        Param(std::string mapID, int floor) : mapID(std::move(mapID)), floor(floor) {}

        std::string mapID;
        int floor;
    };

    // `overTower` keeps the main camera on, leads back to `Battle` and refuses entry during the
    // tutorial.
    FarmDetailState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_FloorDetail)) {}

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
