#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Event.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/events/Variable.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/Bars.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <map>
#include <memory>
#include <vector>

namespace Kestin::Orvale {

struct FloorRecord;
class UpgradeForm;

/// The level-up screen of a floor's agent, the bank or the elevator. The player picks how many levels a tap buys, sees
/// what they bring and cost, and buys them. When the subject's level rises, the screen pays the tokens of the levels
/// that were passed.
class UpgradeUIPanel final : public AnimatedUIPanelElement {
public:
    /// The value is the step; Max buys as many as can be paid.
    enum class LevelUpType { Upgrade1 = 1, Upgrade10 = 10, Upgrade100 = 100, UpgradeMax = -1 };
    static constexpr LevelUpType levelUpTypes[] = {LevelUpType::Upgrade1, LevelUpType::Upgrade10,
                                                   LevelUpType::Upgrade100, LevelUpType::UpgradeMax};

    static UpgradeUIPanel& instance();

    void hidePanel() override;

    void showAgent(int floor);
    void showAgent(const FloorRecord& record);
    void showBank();
    void showElevator();

    /// Raised with the shown level at each redraw.
    const Event<int>& onUpdateLevelLabel() const { return updateLevelLabel; }

    /// The levels that a fixed step buys from `level`, before the cap. With the option to round up, a step of 10 or
    /// 100 ends on the next multiple of itself.
    static int getGeneralLevelUpIncrement(LevelUpType type, int level, bool roundUp);

    ~UpgradeUIPanel() override;

private:
    UpgradeUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onHideAnimationEnd() override;

    void showForm(std::unique_ptr<UpgradeForm> shown);
    void unregister();
    void keepLevelUpPrefs();
    void onClickArrow(int direction);

    // The purchase
    void refreshUpgradeCost();
    void refreshMaxOnceLetGo();
    CurrencyCost calculateLevelInc();
    void setUpgradeButtonInteractable(bool enough);
    void onClickUpgrade();

    // The figures
    void updateCharacterStatus();
    void setCharacterLevel();
    void updateNextLvStatus();
    void updateRewardLabelOnly();
    void refreshPayoutLevelInfo();
    void showIcon();

    /// The tokens that the levels above `oldLevel`, up to and including `newLevel`, pay; null for none.
    std::shared_ptr<const TokenReward> getRewardIfUpgrade(int oldLevel, int newLevel) const;
    void onLevelRise(int oldLevel, int newLevel);

    StateControl<CharacterType>& state = attach<StateControl<CharacterType>>();
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    CharacterStateButtonElement& characterIcon = attach<CharacterStateButtonElement>("character_state_icon");
    // `inactive` at the top level, where the window shows the climb finished in place of the next reward and the buy.
    // The next reward's level, its amount ("reward") and the payout bars are shown in it, so they are its properties.
    StateControl<ActiveInactiveState>& climb =
        attach<StateControl<ActiveInactiveState>>("climb", ActiveInactiveState::active);
    TweenedBar& currentFill = climb.attach<TweenedBar>("current_fill");
    SpriteElement& predictedFill = currentFill.attach<SpriteElement>("predicted_fill");
    UIElement& steps = attach<UIElement>("steps");  // the toggles' bar, gone at the top level
    std::map<int, std::shared_ptr<SelectToggleButtonElement>> buttonDict;
    SelectionToggler<SelectToggleButtonElement> levelUpTypeSelector;
    Variable<LevelUpType> selectedLevelUpType{LevelUpType::Upgrade1};
    std::map<CharacterType, LevelUpType> cacheLevelUpPrefs;  // until the game is closed
    StateButtonElement<ActiveInactiveState>& upgradeButton =
        attach<StateButtonElement<ActiveInactiveState>>("upgradeButton");
    AutoPlayTweenElement& notifTween = upgradeButton.attach<AutoPlayTweenElement>("notification", "notification", true);
    ButtonElement& arrowLeft = attach<ButtonElement>("arrowLeft");
    ButtonElement& arrowRight = attach<ButtonElement>("arrowRight");
    VariableInt levelIncVar{0};
    SmartEvent<int> updateLevelLabel;
    bool blockCallback = false;

    std::unique_ptr<UpgradeForm> form;
    Registration onChangeLevelUpTypeReg;
    Registration onCostEnoughChangeReg;
    Registration onCurrencyUpdatedReg;
    TaskCancelAction maxRefreshTask;  // a Max count held back while the pointer is down
    Registration onCostMultiplierUpdatedReg;
    Registration onUpgradedReg;
    Registration onLocalizedReg;
    std::vector<Registration> toggleLabelRegs;
};

}  // namespace Kestin::Orvale
