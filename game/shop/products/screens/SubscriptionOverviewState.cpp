#include "game/flow/states/screens/SubscriptionOverviewState.h"

#include "game/shop/products/screens/SubscriptionOverviewPopupUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(SubscriptionOverviewState);

void SubscriptionOverviewState::physicalBackButton() {
    // Whatever led here, the screen that came before has already hidden its panel: staying would show nothing.
    if (isCurrentGameState())
        goToState(GameState::Battle);
    else
        SubscriptionOverviewPopupUIPanel::instance().hidePanel();
}

UIPanelElement* SubscriptionOverviewState::myPanel() const {
    return &SubscriptionOverviewPopupUIPanel::instance();
}

}  // namespace Kestin::Orvale
