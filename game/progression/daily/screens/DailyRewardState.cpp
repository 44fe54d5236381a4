/*
 * Puts the daily reward calendar on screen as a game state. Entering needs a DailyRewardStateParam
 * to name the calendar; without one the state goes straight back to the one before it. A shop
 * panel that is enabled underneath stays through the visit and is put away on leaving.
 */
#include "game/progression/daily/screens/DailyRewardState.h"

#include "game/flow/states/Registry.h"
#include "game/progression/daily/screens/DailyRewardUIPanel.h"
#include "game/shop/products/screens/ShopUIPanel.h"

namespace Kestin::Orvale {

REGISTER_GAME_STATE(DailyRewardState);

UIPanelElement* DailyRewardState::myPanel() const {
    return &DailyRewardUIPanel::instance();
}

void DailyRewardState::showPanel() {
    if (const auto param = stateParamAs<DailyRewardStateParam>()) {
        // Over the shop, the calendar's close stands where the shop's does.
        if (ShopUIPanel& shop = ShopUIPanel::instance(); shop.enabled())
            shop.hideCloseUnder(DailyRewardUIPanel::instance());
        DailyRewardUIPanel::instance().showPanel(param->type, static_cast<int>(prevState));
    } else
        goToStateIfCurrentState(prevState);
}

void DailyRewardState::onExit(GameState nextState) {
    PanelState::onExit(nextState);
    ShopUIPanel& shop = ShopUIPanel::instance();
    // UI_DailyReward is excepted as well, so re-entering this state keeps the shop.
    if (nextState != GameState::UI_Shop && nextState != GameState::UI_DailyReward && shop.enabled())
        shop.hidePanel();
}

}  // namespace Kestin::Orvale
