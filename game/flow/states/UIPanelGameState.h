#pragma once

#include "game/flow/states/MenuUIType.h"
#include "game/flow/states/SingletonGameFlowState.h"
#include "zuengine/concurrent/Future.h"

#include <concepts>
#include <memory>

namespace Kestin::Orvale {

/// What surrounds a screen, and where its back key leads.
struct ScreenSetup {
    GameState id;
    MenuUIType showMenuUI = MenuUIType::None;
    bool enableMainCamera = false;
    bool allowTutorial = false;        // otherwise it turns back at once while the tutorial runs
    GameState back = GameState::None;  // taken only while the state is current; None does nothing

    /// A window over the living tower, between the top and bottom bars.
    static constexpr ScreenSetup overTower(GameState id) {
        return {id, MenuUIType::TopBar | MenuUIType::BottomBar, true, false, GameState::Battle};
    }
    /// A screen that covers everything.
    static constexpr ScreenSetup fullScreen(GameState id, GameState back) { return {.id = id, .back = back}; }
};

/// A state that sets the menu bars and the world camera, and shows one panel for as long as it is current. Derive
/// through UIPanelGameState.
class PanelState : public GameStateMachine::FlowState {
public:
    explicit PanelState(const ScreenSetup& setup) : setup(setup) {}

    GameState stateId() const final { return setup.id; }
    /// The back key goes back a page of the shown panel first, and only from its first page to `physicalBackButton`.
    bool goBackAPage() const;
    void physicalBackButton() override;

    /// A copy of this visit's parameter; null if there is none or it is no T.
    template <class T>
    std::shared_ptr<T> cloneStateAs() const {
        return stateParam ? std::dynamic_pointer_cast<T>(stateParam->Clone()) : nullptr;
    }
    void updateCurrentState(StateParamPtr latest) { stateParam = std::move(latest); }
    /// Changes the parameter in place; a default T is made first if there is none.
    template <class T, std::invocable<T&> Modify>
    void updateCurrentState(Modify modify) {
        if (!stateParamAs<T>())
            stateParam = std::make_shared<T>();
        modify(*stateParamAs<T>());
    }

protected:
    void onEnter() final;
    void onExit(GameState nextState) override;

    virtual MenuUIType showMenuUI() const { return setup.showMenuUI; }
    virtual UIPanelElement* myPanel() const { return nullptr; }
    /// Starts what must be loaded first, if anything. The panel is shown only if that gives true.
    virtual Future<bool> preloadAction() { return nullptr; }
    virtual void showPanel();

private:
    ScreenSetup setup;
    int visit = 0;  // so that a slow preload cannot show the panel of a visit that is over
};

/// The base of a screen's state:
///
///     class OverviewState final : public UIPanelGameState<OverviewState> {
///     public:
///         OverviewState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_Overview)) {}
///     private:
///         UIPanelElement* myPanel() const override { return &OverviewUIPanel::instance(); }
///     };
///     REGISTER_GAME_STATE(OverviewState);
template <class Self>
class UIPanelGameState : public SingletonGameFlowState<Self, PanelState> {
protected:
    explicit UIPanelGameState(const ScreenSetup& setup) : SingletonGameFlowState<Self, PanelState>(setup) {}
};

}  // namespace Kestin::Orvale
