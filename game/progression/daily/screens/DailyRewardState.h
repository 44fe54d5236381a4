#pragma once

#include "game/config/ItemTypes.h"
#include "game/flow/states/UIPanelGameState.h"

namespace Kestin::Orvale {

/// A calendar of login rewards, over the shop that opened it.
class DailyRewardState final : public UIPanelGameState<DailyRewardState> {
public:
    struct DailyRewardStateParam : StateParamOf<DailyRewardStateParam> {
        explicit DailyRewardStateParam(DailyRewardType type = DailyRewardType::Standard) : type(type) {}

        DailyRewardType type;
    };

    DailyRewardState() : UIPanelGameState(ScreenSetup::fullScreen(GameState::UI_DailyReward, GameState::UI_Shop)) {}

private:
    UIPanelElement* myPanel() const override;
    void showPanel() override;
    /// The shop that opened the calendar goes too, unless the player goes back to it.
    void onExit(GameState nextState) override;
};

}  // namespace Kestin::Orvale
