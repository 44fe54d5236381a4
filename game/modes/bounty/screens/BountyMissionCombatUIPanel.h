#pragma once

#include "game/Prelude.h"
#include "game/config/core/Decoded.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// What lies over the bounty fight: the mission's name, its countdown, the way out, the call to start and the
/// outcome. The countdown only tells the time: the fight ends with a win, a loss or the player leaving.
class RewardItemElement;

class BountyMissionCombatUIPanel final : public AnimatedUIPanelElement {
public:
    static BountyMissionCombatUIPanel& instance();

    /// Before the panel is shown: the fight's seconds and its localised title.
    void setUp(float duration, const std::string& title);
    /// The start call has played: the fight runs and the countdown with it.
    void startBattle();
    /// The win, with what it pays.
    void startVictoryAnimation(const std::vector<RewardPtr>& rewards);
    void startLoseAnimation();
    void pauseTimer();

    // The player's buttons

    void onClickCancel();
    void onClickVictoryClose();
    void onClickDefeatClose();

    float combatDuration() const { return combatDuration_; }
    bool victoryShown() const { return victory.enabled(); }
    int victoryRewardCount() const;
    bool defeatShown() const { return defeat.enabled(); }
    bool timerRunning() const { return combatTimer.active(); }

private:
    BountyMissionCombatUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onStartAnimationEnd();

    ButtonElement& cancel = attach<ButtonElement>("cancel");
    AnimatorElement& startAnimation = attach<AnimatorElement>("ani_startCombat");
    UIElement& victory = attach("ani_victory");
    ButtonElement& victoryClose = victory.attach<ButtonElement>("closeButton");
    UISequence<RewardItemElement>& victoryRewards;
    AutoPlayTweenElement& victoryRays = victory.attach<AutoPlayTweenElement>("rotateBg", "rotate", true);
    UIElement& defeat = attach("ani_defeat");
    ButtonElement& defeatClose = defeat.attach<ButtonElement>("closeButton");
    CountdownTimer& combatTimer = attach<CountdownTimer>("combatTimer");
    float combatDuration_ = 10;  // seconds
};

}  // namespace Kestin::Orvale
