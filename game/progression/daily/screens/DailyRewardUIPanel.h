#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/progression/missions/ClaimState.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <vector>

namespace Kestin::Orvale {

/// One calendar of login rewards: the days already claimed, the one to claim today, and those ahead. A calendar the
/// player does not hold is shown as a preview.
class DailyRewardUIPanel final : public AnimatedUIPanelElement {
public:
    enum class UIState { Normal, Preview };
    BOOST_DESCRIBE_NESTED_ENUM(UIState, Normal, Preview)

    class ItemElement;

    static DailyRewardUIPanel& instance();

    /// Fills the screen with that calendar, and shows it.
    void showPanel(DailyRewardType type, int prevState);
    void inquire(DailyRewardType type);
    void hidePanel() override;

    // What the screen shows

    UIState frame() const { return frameState.currentState(); }
    /// Of each day, in order.
    std::vector<ClaimState> dayStates() const;
    bool collectable() const { return collectButton.interactable(); }
    bool timerShown() const { return timer.enabled() && timer.active(); }

private:
    DailyRewardUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onClickedCollectButton();

    StateControl<DailyRewardType>& typeState = attach<StateControl<DailyRewardType>>();
    StateControl<UIState>& frameState = attach<StateControl<UIState>>("frame");
    ScrollRectElement& scrollRect = frameState.attach<ScrollRectElement>();
    UISequence<ItemElement>& dailyRewardList;
    StateButtonElement<ActiveInactiveState>& collectButton =
        frameState.attach<StateButtonElement<ActiveInactiveState>>("collectButton");
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    CountdownTimer& timer = frameState.attach<CountdownTimer>("timer");  // in the row beside Collect
    Registration onRecordChangeReg;
    DailyRewardType watchedType{};
    TaskCancelAction scrollTask;
};

}  // namespace Kestin::Orvale
