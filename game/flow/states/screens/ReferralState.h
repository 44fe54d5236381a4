#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The referral screen, over the tower.
class ReferralState final : public UIPanelGameState<ReferralState> {
public:
    ReferralState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_Referral)) {}

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
