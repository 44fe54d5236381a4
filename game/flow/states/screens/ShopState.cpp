#include "game/flow/states/screens/ShopState.h"

#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/shop/products/screens/ShopUIPanel.h"
#include "game/shop/products/screens/SubscriptionOverviewPopupUIPanel.h"
#include "zustage/services/assets/SpriteAtlasManager.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(ShopState);

UIPanelElement* ShopState::myPanel() const {
    return &ShopUIPanel::instance();
}

void ShopState::physicalBackButton() {
    // The overview opens over the shop as a panel, not as a popup or a state, so the key would pass it by.
    if (auto& overview = SubscriptionOverviewPopupUIPanel::instance(); overview.enabled()) {
        overview.BackButtonHandle();
        return;
    }
    PanelState::physicalBackButton();
}

Future<bool> ShopState::preloadAction() {
    return SpriteAtlasManager::instance().loadAtlas("Atlas/iap");
}

void ShopState::onExit(GameState nextState) {
    PopupPanelElement::clearPopupStacks();
    if (auto& overview = SubscriptionOverviewPopupUIPanel::instance(); overview.enabled())
        overview.hidePanel();
    NotifyController::instance().deactivateNotifier(NotifierID::SHOP_SOUL);
    // The calendar opens over the shop, which stays shown beneath it.
    if (nextState != GameState::UI_DailyReward)
        PanelState::onExit(nextState);
}

}  // namespace Kestin::Orvale
