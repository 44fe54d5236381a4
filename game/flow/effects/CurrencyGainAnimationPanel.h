#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

/// Flies tokens across a screen, and grants them as they arrive.
class CurrencyGainAnimationPanel : public UIElement {
public:
    CurrencyGainAnimationPanel();

    void playGainRewardAnim(TokenType type, int amount);

private:
    void onTweenEnd(const std::string& tweenId);

    TweenElement& tween = attach<TweenElement>("ani_gain_cash");
    TokenType tokenType{};
    int rewardGained = 0;
};

}  // namespace Kestin::Orvale
