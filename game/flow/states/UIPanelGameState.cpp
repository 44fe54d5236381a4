/*
 * Ties a panel to the visits of a state. Entering sets the menu bars and the camera, then shows
 * the panel at once or after a preload that gives true; leaving hides it.
 */
#include "game/flow/states/UIPanelGameState.h"

#include "game/flow/menu/MenuUIPanel.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/world/tower/OrvaleController.h"
#include "zustage/ui/core/panels/UIPanelElement.h"

namespace Kestin::Orvale {

bool PanelState::goBackAPage() const {
    UIPanelElement* panel = myPanel();
    return panel && panel->enabled() && panel->goBackAPage();
}

void PanelState::physicalBackButton() {
    if (setup.back != GameState::None)
        goToStateIfCurrentState(setup.back);
}

void PanelState::onEnter() {
    if (!setup.allowTutorial && TutorialController::isActive()) {
        goToState(prevState);
        return;
    }
    MenuUIPanel::instance().showPanel(showMenuUI());
    OrvaleController::instance().SetMainCamera(setup.enableMainCamera);

    const int thisVisit = ++visit;
    const Future<bool> preload = preloadAction();
    if (!preload) {
        showPanel();
        return;
    }
    preload.onSuccessCheck(true, [this, thisVisit] {
        // Being current is not enough: if the player leaves and returns during a slow preload, the
        // first callback holds visit 1 while `visit` is 2, and only the second may show the panel.
        if (thisVisit == visit && isCurrentGameState())
            showPanel();
    });
}

void PanelState::onExit(GameState /*nextState*/) {
    if (UIPanelElement* panel = myPanel())
        panel->hidePanel();
}

void PanelState::showPanel() {
    if (UIPanelElement* panel = myPanel())
        panel->showPanel(stateParam, static_cast<int>(prevState));
}

}  // namespace Kestin::Orvale
