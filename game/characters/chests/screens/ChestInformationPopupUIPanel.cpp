/*
 * Opens a popup with the drop chances of one chest tier. inquire looks up the chest's draws, adds
 * up the loot table's probabilities by accessory tier, makes one row for each tier and then shows
 * the panel. The single panel is reused, so each call sets the state, the count and the rows
 * again.
 */
#include "game/characters/chests/screens/ChestInformationPopupUIPanel.h"

#include "game/config/tables/AccessoryInfo.h"
#include "game/flow/states/Registry.h"
#include "game/world/rewards/Reward.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

REGISTER_PANEL(ChestInformationPopupUIPanel, "UI/Shop/chest_information_popup_panel");

ChestInformationPopupUIPanel::ChestInfoItemElement::ChestInfoItemElement(int tier, double probability)
    : StateControl(tier) {
    // A fraction goes in: 0.125 is printed as 12.50 percent.
    setProperty("percentage", formatNumber(probability, "P2"));
}

ChestInformationPopupUIPanel& ChestInformationPopupUIPanel::instance() {
    static auto& panel = *new ChestInformationPopupUIPanel;
    return panel;
}

ChestInformationPopupUIPanel::ChestInformationPopupUIPanel()
    : infoList(attach<UISequence<ChestInfoItemElement>>("infoList")) {
    dropCloseButton();
    attach<ButtonElement>("confirmButton", [this] { hidePanel(); });
}

void ChestInformationPopupUIPanel::inquire(ChestTier tier) {
    const ChestInfo& chest = ChestInfoManager::instance().at(tier);
    const GachaReward& draws = *chest.getReward();
    state.setCurrentState(tier);
    setProperty("count", draws.amount);

    // The chances of each accessory tier, in the order that the tiers first come up.
    std::vector<std::pair<int, double>> byTier;
    for (const auto& [reward, probability] : RewardDispatcher::getLootTable(draws)) {
        // Every entry of the loot table is taken to be an accessory.
        const int accessoryTier = rewardAs<AccessoryReward>(reward)->info().tier;
        // Entries of tier 1 at 0.1, tier 2 at 0.7 and tier 1 at 0.2 end as two rows, 0.3 for tier
        // 1 and 0.7 for tier 2.
        const auto seen = std::ranges::find(byTier, accessoryTier, &std::pair<int, double>::first);
        if (seen == byTier.end())
            byTier.emplace_back(accessoryTier, probability);
        else
            seen->second += probability;
    }
    std::vector<std::shared_ptr<ChestInfoItemElement>> rows;
    for (const auto& [accessoryTier, probability] : byTier)
        rows.push_back(std::make_shared<ChestInfoItemElement>(accessoryTier, probability));
    infoList.setSequence(rows);

    // The list may still be scrolled down from the previous inquiry.
    scrollRect.scrollToTop();
    showPanel();
}

}  // namespace Kestin::Orvale
