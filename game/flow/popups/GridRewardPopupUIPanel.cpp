/*
 * Turns a list of rewards into a popup of cards. `inquire` makes one card per reward, sets how
 * many lines high the box is and shows the panel. The collect button goes through `hidePanel`, and
 * the cards stay in the list until the hide animation ends, so the box does not empty while it is
 * still in sight.
 */
#include "game/flow/popups/GridRewardPopupUIPanel.h"

#include "game/flow/popups/PopupTiming.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/world/rewards/Reward.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/lists/ExpandingUISequence.h"

#include <algorithm>
#include <string>

namespace Kestin::Orvale {

REGISTER_PANEL(GridRewardPopupUIPanel, "UI/Popup/grid_reward_popup_panel");

GridRewardPopupUIPanel& GridRewardPopupUIPanel::instance() {
    static auto& panel = *new GridRewardPopupUIPanel;
    return panel;
}

namespace {

constexpr std::size_t cardsPerLine = 3;  // as many as the popup's width holds, with their names
constexpr std::size_t linesInSight = 3;  // the popup grows no higher, and scrolls the rest

}  // namespace

GridRewardPopupUIPanel::GridRewardPopupUIPanel()
    : list(attach<AutoExpandingUISequence<RewardItemElement>>()), lines(attach<UIElement>("lines")) {
    attach<ButtonElement>("collectButton", [this] { hidePanel(); });
}

void GridRewardPopupUIPanel::inquire(const std::vector<RewardPtr>& rewards) {
    std::vector<std::shared_ptr<RewardItemElement>> cards;
    for (const RewardPtr& reward : rewards)
        cards.push_back(RewardItemElement::named(reward));
    list.setSequence(cards);
    // Rounds up to whole lines: 4 rewards give (4 + 2) / 3 = 2, and 10 give 4, which the next line
    // caps at 3. An empty list would give 0 and is raised to 1, the lowest state.
    const std::size_t needed = std::max<std::size_t>((rewards.size() + cardsPerLine - 1) / cardsPerLine, 1);
    lines.setProperty(BinderProperty::state, std::to_string(std::min(needed, linesInSight)));
    showPanel();
}

void GridRewardPopupUIPanel::hidePanel() {
    // A tap while the panel is disabled or not interactable starts no hide.
    if (enabled() && canvasGroup.interactable())
        delayedHidePanel(hideDelayAfterTap);
}

void GridRewardPopupUIPanel::onHideAnimationEnd() {
    list.clear();
}

}  // namespace Kestin::Orvale
