#pragma once

#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// The player's subscriptions as a screen of their own, opened from the top bar over the tower. The same panel also
/// opens over the shop without this state; its back button then only closes it.
class SubscriptionOverviewState final : public UIPanelGameState<SubscriptionOverviewState> {
public:
    SubscriptionOverviewState() : UIPanelGameState(ScreenSetup::overTower(GameState::UI_SubscriptionOverview)) {}

    /// Back to the tower while this screen is current, wherever it was opened from; otherwise the panel is up over
    /// another screen, and only closes.
    void physicalBackButton() override;

private:
    UIPanelElement* myPanel() const override;
};

}  // namespace Kestin::Orvale
