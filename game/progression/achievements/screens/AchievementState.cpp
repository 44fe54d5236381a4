/*
 * Registers the achievements screen as a game state and names the shared AchievementUIPanel as its
 * panel.
 */
#include "game/progression/achievements/screens/AchievementState.h"

#include "game/flow/states/Registry.h"
#include "game/progression/achievements/screens/AchievementUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(AchievementState);

UIPanelElement* AchievementState::myPanel() const {
    return &AchievementUIPanel::instance();
}

}  // namespace Kestin::Orvale
