/*
 * Shows the world map with the idle cash of the other worlds brought up to date, and leaves it
 * from behind a curtain. The back key and the panel share one way out, which hands the change of
 * state to the curtain as an action.
 */
#include "game/flow/states/screens/WorldMapState.h"

#include "game/world/idle/IdleCashController.h"
#include "game/world/map/screens/WorldMapUIPanel.h"
#include "game/world/map/screens/WorldTransitionPopupUIPanel.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/AssetManager.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

REGISTER_GAME_STATE(WorldMapState);

void WorldMapState::transitionToState(std::function<void()> action) {
    WorldTransitionPopupUIPanel::instance().showPanel(std::make_shared<TransitionParam>(std::move(action)),
                                                      static_cast<int>(GameStateMachine::instance().currentState()));
}

void WorldMapState::physicalBackButton() {
    backToTower();
}

void WorldMapState::backToTower() {
    transitionToState([] {
        // The action runs later, when the curtain is shut, and the game may have left the map by
        // then; in that case its new state is kept.
        if (GameStateMachine::instance().currentState() == GameState::UI_WorldMap)
            GameStateMachine::instance().goToState(GameState::Battle);
    });
}

UIPanelElement* WorldMapState::myPanel() const {
    return &WorldMapUIPanel::instance();
}

void WorldMapState::showPanel() {
    UserProfileController& profile = UserProfileController::instance();
    // A copy of the ids: bringing a world up to date stores its record back into the map.
    std::vector<std::string> others;
    for (const auto& [mapID, record] : *profile.worldRecordMap())
        if (record->unlocked && mapID != profile.mapID())
            others.push_back(mapID);
    // This comes before the panel is shown, so that the panel opens on current sums. The current
    // world is left out, as are locked ones.
    for (const std::string& mapID : others)
        IdleCashController::instance().updateSavedIdleCash(mapID);

    PanelState::showPanel();
    AssetManager::instance().flush();
    AssetManager::instance().flushBundles();
}

}  // namespace Kestin::Orvale
