#pragma once

#include "game/Prelude.h"
#include "game/config/tables/ExpeditionInfo.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/modes/expeditions/ExpeditionRecord.h"
#include "game/modes/expeditions/screens/ExpeditionUIState.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

class RewardStateItemElement;

/// The expeditions: the offer to pick from, the trip under way with its countdown and an ad that shortens it, and the
/// rewards of a trip that has ended. Only the first trip is shown, and another starts only while none runs.
class ExpeditionUIPanel final : public AnimatedUIPanelElement {
public:
    static constexpr int watchAdReduceTimeMins = 120;
    static constexpr const char* refreshCountLabel = "refreshCount";

    class ExpeditionItemElement;

    static ExpeditionUIPanel& instance();

    /// Shows that trip, or the offer when there is none.
    void updateExpedition(const ExpeditionPtr& expedition);
    void updateBackground(ExpeditionTier tier);
    void onClickRefresh();
    void OnConfirmButtonClicked();

    ExpeditionUIState currentState() const { return state.currentState(); }

private:
    ExpeditionUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void setState(ExpeditionUIState next);
    void toggleRefreshBtn(ExpeditionUIState shown);
    /// Makes every row of the offer show its present content again.
    void reenableItems();
    void updateHasMission();
    void startExpedition(const ExpeditionChoicePtr& choice);

    StateControl<ExpeditionUIState>& state = attach<StateControl<ExpeditionUIState>>();
    ButtonElement& backButton = attach<ButtonElement>("backButton");
    ButtonElement& refreshButton = attach<ButtonElement>("refreshButton");
    UISkeletonModelElement& workerModel = attach<UISkeletonModelElement>("result_Worker");
    StateControl<std::string>& bgTexture = attach<StateControl<std::string>>("bg");
    StateControl<std::string>& frontImage = attach<StateControl<std::string>>("front");
    AnimatorElement& bgAnimator = attach<AnimatorElement>();
    StateControl<ExpeditionTier>& info = attach<StateControl<ExpeditionTier>>("info");
    StateControl<ExpeditionUIState>& timerState = info.attach<StateControl<ExpeditionUIState>>("clock");
    CountdownTimer& timer = timerState.attach<CountdownTimer>("timer");
    UISequence<RewardStateItemElement>& rewardList;
    StateButtonElement<ExpeditionUIState>& confirmButton =
        info.attach<StateButtonElement<ExpeditionUIState>>("confirmButton");
    StateControl<bool>& hasMission = attach<StateControl<bool>>("hasMission");
    UISequence<ExpeditionItemElement>& expeditionList;

    Registration onExpeditionChangeReg;
    Registration onDailyLimitChangeReg;
    Registration onAvailableExpeditionChangeReg;
};

}  // namespace Kestin::Orvale
