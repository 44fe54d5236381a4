/*
 * Registers the referral screen's game state and gives it the single ReferralUIPanel to show.
 */
#include "game/flow/states/screens/ReferralState.h"

#include "game/progression/referrals/screens/ReferralUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ReferralState);

UIPanelElement* ReferralState::myPanel() const {
    return &ReferralUIPanel::instance();
}

}  // namespace Kestin::Orvale
