#include "game/flow/popups/GridRewardPopupUIPanel.h"

#include "game/flow/popups/PopupTiming.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "zustage/ui/lists/ExpandingUISequence.h"

namespace Kestin::Orvale {

REGISTER_PANEL(GridRewardPopupUIPanel, "UI/Popup/grid_reward_popup_panel");

GridRewardPopupUIPanel& GridRewardPopupUIPanel::instance() {
    static auto& panel = *new GridRewardPopupUIPanel;
    return panel;
}

GridRewardPopupUIPanel::GridRewardPopupUIPanel() : list(attach<AutoExpandingUISequence<RewardItemElement>>()) {}

void GridRewardPopupUIPanel::inquire(const std::vector<RewardPtr>& rewards) {
    std::vector<std::shared_ptr<RewardItemElement>> cards;
    for (const RewardPtr& reward : rewards)
        cards.push_back(std::make_shared<RewardItemElement>(reward));
    list.setSequence(cards);
    showPanel();
}

void GridRewardPopupUIPanel::hidePanel() {
    if (enabled() && canvasGroup.interactable())
        delayedHidePanel(hideDelayAfterTap);
}

void GridRewardPopupUIPanel::onHideAnimationEnd() {
    list.clear();
}

}  // namespace Kestin::Orvale
