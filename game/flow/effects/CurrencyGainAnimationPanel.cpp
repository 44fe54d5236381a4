/*
 * Starts three tweens together, lets each of the two moves continue with its second leg, and adds
 * the tokens to the inventory once the gainReward tween has ended.
 */
#include "game/flow/effects/CurrencyGainAnimationPanel.h"

#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/StackableItem.h"

namespace Kestin::Orvale {

CurrencyGainAnimationPanel::CurrencyGainAnimationPanel() {
    tween.setTweenFinishCallback([this](const std::string& tweenId) { onTweenEnd(tweenId); });
}

// Type and amount wait in the fields until then, so the panel carries one gain at a time.
void CurrencyGainAnimationPanel::playGainRewardAnim(TokenType type, int amount) {
    tokenType = type;
    rewardGained = amount;
    tween.setEnabled(true);
    for (const char* tweenId : {"gainReward", "gainRewardMove1a", "gainRewardMove2a"})
        tween.startTween(tweenId);
}

void CurrencyGainAnimationPanel::onTweenEnd(const std::string& tweenId) {
    if (tweenId == "gainRewardMove1a") {
        tween.startTween("gainRewardMove1b");
    } else if (tweenId == "gainRewardMove2a") {
        tween.startTween("gainRewardMove2b");
    } else if (tweenId == "gainReward") {
        tween.setEnabled(false);
        InventoryController::instance().addStackable(TokenItem(tokenType, rewardGained));
    }
}

}  // namespace Kestin::Orvale
