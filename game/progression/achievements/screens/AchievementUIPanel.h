#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "game/progression/missions/ClaimState.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <array>
#include <functional>
#include <memory>

namespace Kestin::Orvale {

class RewardItemElement;

/// Two tabs of goals that pay when they are met: the achievements, each at its next tier, and today's daily missions.
/// A row is a button that claims it, and "claim all" works down the shown tab and shows all that it won at once.
class AchievementUIPanel final : public AnimatedUIPanelElement {
public:
    enum class UIState { Achievement, DailyMission };
    BOOST_DESCRIBE_NESTED_ENUM(UIState, Achievement, DailyMission)

    class ItemElement;

    static AchievementUIPanel& instance();

    void hidePanel() override;

private:
    using RowPtr = std::shared_ptr<ItemElement>;

    AchievementUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;

    UIState getFirstClaimableState();
    void gotoState(UIState tab);
    void refreshSeq(UIState tab);
    void refreshUIStateList(UIState tab);
    void updateClaimAllButton();
    void OnClaimAllButtonClicked();
    void showReceiveItemsQueue();
    /// The first row of the shown tab that can be claimed, or null.
    RowPtr firstClaimableRow() const;

    StateControl<UIState>& state = attach<StateControl<UIState>>();
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    SelectToggleButtonElement& achievementButton = attach<SelectToggleButtonElement>("achievementButton");
    SelectToggleButtonElement& dailyMissionButton = attach<SelectToggleButtonElement>("dailyMissionButton");
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    ValueElement<std::string>& dailyMissionWarningText = attach<ValueElement<std::string>>("dailyMissionWarningText");
    SelectToggleButtonElement& claimAllButton =
        attach<SelectToggleButtonElement>("claimAllButton", ToggleInteracterableMode::Enable);
    UISequence<ItemElement>& list;

    std::array<SeqPtr<RowPtr>, 2> cachedList;  // by tab, made when first shown
    SelectionToggler<SelectToggleButtonElement> tabSelector;
    bool collecting = false;
    Registration listWatch;  // on the shown tab: a goal met while the panel is open lights "claim all"
    Registration onLanguageChangedReg;
    TaskCancelAction scrollTask;
};

/// A row of either tab: a goal, how far it has come, and what its next claim pays. It is made again from its record
/// on every change, so what it shows is fixed.
class AchievementUIPanel::ItemElement : public StateButtonElement<ClaimState> {
public:
    ~ItemElement() override;

    virtual BigIntFloat progressValue() const = 0;
    virtual BigInteger targetValue() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    virtual bool claimed() const = 0;
    virtual bool canClaim() const = 0;
    virtual int order() const = 0;
    Validation<RewardPtr> claimReward();

    std::function<void()> onClaimCallback;

protected:
    ItemElement();

    /// The subclass's constructor calls it, once its record is in place.
    void setUp(const RewardPtr& nextReward);
    virtual Validation<RewardPtr> claim() = 0;
    virtual void localize() = 0;
    void writeProgressText();

private:
    void updateProgress();

    SpriteElement& progressFill = attach<SpriteElement>("progressFill");
    RewardItemElement& reward;
    Registration languageReg;
};

}  // namespace Kestin::Orvale
