/*
 * Derives the backdrop's three sprite names from the map ID, so a new map "x" needs "stage_bg_x",
 * "stage_top_floor_x" and "map_x_lift_top", and binds the panel as the object's overlay at
 * creation.
 */
#include "game/world/tower/StageController.h"

#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(StageController);

void StageUIPanel::initialize(const std::string& mapID) {
    mapBg.setSpriteName("stage_bg_" + mapID);
    topFloor.setSpriteName("stage_top_floor_" + mapID);
    elevatorBase.setSpriteName("map_" + mapID + "_lift_top");
}

void StageController::onCreate() {
    WorldObjects::bindOverlay(*this, panel);
}

}  // namespace Kestin::Orvale
