#pragma once

#include "game/flow/states/UIPanelGameState.h"

#include <functional>
#include <memory>
#include <utility>

namespace Kestin::Orvale {

/// The map from which the other worlds and the side modes are reached.
class WorldMapState final : public UIPanelGameState<WorldMapState> {
public:
    struct Param : StateParamOf<Param> {
        explicit Param(bool immediateTransition) : immediateTransition(immediateTransition) {}

        bool immediateTransition;  // the map does not wait for a curtain to open
    };

    /// What the curtain is shown with.
    struct TransitionParam : StateParamOf<TransitionParam> {
        explicit TransitionParam(std::function<void()> action) : action(std::move(action)) {}

        std::function<void()> action;
    };

    WorldMapState() : UIPanelGameState({.id = GameState::UI_WorldMap}) {}

    /// Draws the curtain, and runs the action once it is shut.
    void transitionToState(std::function<void()> action);
    /// Back to the tower; an open drawer of the map is closed first, as a page of its panel.
    void physicalBackButton() override;
    /// Behind the curtain, to the tower of the current world.
    void backToTower();

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
};

}  // namespace Kestin::Orvale
