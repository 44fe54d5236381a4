/*
 * Lists what a gacha group can give on two tabs: the entries of the group's own pool, and every
 * prize of its loot table. A request goes back to the overview tab, fills both lists and then
 * opens the panel. Rows are built once per group and cached, so a pool's row keeps the member it
 * drew, and only its texts follow a language change. One toggler switches the tab buttons and
 * another the lists, and both have to be moved together.
 */
#include "game/characters/gallery/screens/ConfirmLootTablePopupUIPanel.h"

#include "game/characters/gacha/GachaController.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LanguageManager.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

/// The stars that every prize of the pool shares, if each is a lamplighter; else 0.
int starsOfPool(const GachaReward& pool) {
    // An unknown pool counts as an empty one and gives 0.
    const GachaPoolInfo* info = GachaPoolInfoManager::instance().tryGetValue(pool.gachaPoolId);
    int stars = 0;
    for (const GachaPoolItem& entry : info ? info->rewards : std::vector<GachaPoolItem>()) {
        const auto* character = entry.getReward()->as<CharacterReward>();
        const AgentInfo* agent = character ? AgentInfoManager::instance().tryGetValue(character->id) : nullptr;
        // Zero stars means that no entry has been read yet. Entries of 4 and 4 stars give 4, those
        // of 4 and 5 give 0, and so does a single prize that is no known lamplighter.
        if (!agent || (stars != 0 && agent->rarity != stars))
            return 0;
        stars = agent->rarity;
    }
    return stars;
}

}  // namespace

REGISTER_PANEL(ConfirmLootTablePopupUIPanel, "UI/Popup/LootTable/confirmation_loot_table_popup_panel");

ConfirmLootTablePopupUIPanel::LootTableItemElement::LootTableItemElement(const RewardPtr& reward, double chance)
    : reward(reward) {
    // Rounded in decimals, not in binary: a chance of 1 in 160 reads 0.63%, as the chest odds would.
    setProperty("percentage", formatNumber(chance, "P2"));
    // Stays 0 unless show finds an agent.
    rarity_.setCurrentState(0);
    // Has to come before localize, which reads the prize and the tier that are set here.
    show(reward);
    localize();
    // The rows are kept for the life of the game, and so are the pool members that they drew.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });
}

void ConfirmLootTablePopupUIPanel::LootTableItemElement::show(const RewardPtr& prize) {
    if (const auto* character = prize->as<CharacterReward>()) {
        if (const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(character->id)) {
            rarity_.setCurrentState(agent->rarity);
            icon.setContent(std::make_shared<CharacterIconElement>(*agent));
        }
        setCurrentState(prize->type());
        shown = prize;
    } else if (const auto* pool = prize->as<GachaReward>()) {
        // A pool shows one of its members, drawn once for the life of the row. The chance is the whole pool's, and
        // its name says so when the pool is a tier of stars.
        if (tier == 0)
            tier = starsOfPool(*pool);
        // The member drawn may be a pool itself; show then calls itself until it reaches a prize
        // that is not one.
        const auto drawn = GachaController::instance().drawRewards(*pool);
        if (drawn.empty()) {
            // Logged and not thrown, so a pool that gives nothing costs its own row the icon but
            // does not keep the popup from opening.
            Logging::logException(std::make_exception_ptr(ArgumentException("Invalid gacha reward, draw nothing.")));
            return;
        }
        show(drawn.front());
    } else {
        icon.setContent(std::make_shared<RewardItemInnerElement>(prize));
        setCurrentState(prize->type());
        shown = prize;
    }
}

void ConfirmLootTablePopupUIPanel::LootTableItemElement::localize() {
    // A single prize is the rule: only a bundle of several says how many it holds.
    setProperty("amount", reward->getAmount() == 1 ? std::string() : "x" + reward->getLocalizedAmount());
    std::string name;
    // A pool of only 4-star lamplighters is named by the key LootTableUI_Tier_4. Outside 1 to 5
    // the row takes the name of the prize on show, or stays unnamed if there is none.
    if (tier >= 1 && tier <= 5) {
        name = LocalizationKey(formatText("LootTableUI_Tier_{0}", tier)).localized();
    } else if (const auto* character = shown ? shown->as<CharacterReward>() : nullptr) {
        if (const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(character->id))
            name = agent->displayName.localized();
    } else if (shown) {
        name = shown->localizedTitle();
    }
    setProperty("displayName", name);
}

ConfirmLootTablePopupUIPanel& ConfirmLootTablePopupUIPanel::instance() {
    static auto& panel = *new ConfirmLootTablePopupUIPanel;
    return panel;
}

ConfirmLootTablePopupUIPanel::ConfirmLootTablePopupUIPanel() {
    dropCloseButton();
    overviewButton.setLeftClick([this] {
        // The list changes only when the toggler reports that it took the button.
        if (tabButtonToggler.select(overviewButton))
            tabToggler.select(overviewLootTable);
    });
    detailButton.setLeftClick([this] {
        if (tabButtonToggler.select(detailButton))
            tabToggler.select(detailedLootTable);
    });
    okButton.setLeftClick([this] { hidePanel(); });
    // The panel stays out of sight until inquire shows it.
    setEnabled(false);
}

double ConfirmLootTablePopupUIPanel::getRewardSortKey(const std::pair<RewardPtr, double>& entry) {
    if (const auto* character = entry.first->as<CharacterReward>()) {
        // Sorted upwards, 5 stars give -5 and 4 stars -4, ahead of a chance such as 0.02, which in
        // turn comes before 0.3. A character without a table row gets 0 and falls between the two
        // kinds.
        if (const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(character->id))
            return -agent->rarity;
        return 0;
    }
    return entry.second;
}

const ConfirmLootTablePopupUIPanel::Rows& ConfirmLootTablePopupUIPanel::detailedRows(const std::string& groupId) {
    if (const auto cached = cachedDetailedLootTableItems.find(groupId); cached != cachedDetailedLootTableItems.end())
        return cached->second;
    LootTable table = GachaGroupInfoManager::instance().getLootTable(groupId);
    // The sort is stable, so prizes with equal keys keep the order of the loot table.
    std::ranges::stable_sort(table, {}, [](const auto& entry) { return getRewardSortKey(entry); });
    Rows rows;
    for (const auto& [reward, chance] : table)
        rows.push_back(std::make_shared<LootTableItemElement>(reward, chance));
    // The reference stays valid when other groups are cached later, since a std::map does not move
    // its elements.
    return cachedDetailedLootTableItems[groupId] = std::move(rows);
}

const ConfirmLootTablePopupUIPanel::Rows& ConfirmLootTablePopupUIPanel::overviewRows(const std::string& groupId) {
    if (const auto cached = cachedOverviewLootTableItems.find(groupId); cached != cachedOverviewLootTableItems.end())
        return cached->second;
    Rows rows;
    const GachaGroupInfo* group = GachaGroupInfoManager::instance().get(groupId);
    // An unknown group or pool leaves the tab empty, and that empty result is cached as well.
    const GachaPoolInfo* pool = group ? GachaPoolInfoManager::instance().get(group->lootTable) : nullptr;
    if (pool) {
        for (const GachaPoolItem& item : pool->rewards)
            rows.push_back(std::make_shared<LootTableItemElement>(item.getReward(), item.probability()));
    }
    // Most stars first. A pool's row counts with the stars of the member it drew, and rows without
    // stars come last, in the pool's own order.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row->rarity(); });
    return cachedOverviewLootTableItems[groupId] = std::move(rows);
}

void ConfirmLootTablePopupUIPanel::inquire(const std::string& groupId) {
    setDefaultTab();
    detailedLootTable.setSequence(detailedRows(groupId));
    overviewLootTable.setSequence(overviewRows(groupId));
    scrollRect.setVerticalPosition(1);
    // Shown last, so the panel opens with both lists filled and the overview selected.
    showPanel();
}

void ConfirmLootTablePopupUIPanel::setDefaultTab() {
    // Both togglers are set without asking for the result, so button and list agree whatever was
    // selected before.
    tabButtonToggler.select(overviewButton);
    tabToggler.select(overviewLootTable);
}

void ConfirmLootTablePopupUIPanel::hidePanel() {
    AnimatedPopupUIPanelElement::hidePanel();
    // Only the list lets go of the rows; the cache still owns them, and the next request for the
    // same group shows them again.
    detailedLootTable.clearSequence();
}

}  // namespace Kestin::Orvale
