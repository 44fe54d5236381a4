/*
 * Reads the profile, inventory, gallery and idle cash controllers and writes their figures into
 * the text properties of a popup. Each showing runs onPanelShown: showTotals writes the account
 * figures, then worldStats gathers one plain WorldStat per unlocked world, and each of these
 * becomes a row that writes its texts in its constructor. The rows keep no link to the records
 * behind them, so a change made while the popup is open appears at the next showing.
 */
#include "game/persistence/statistics/screens/StatisticsPopupUIPanel.h"

#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/WorldInfo.h"
#include "game/flow/states/Registry.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>
#include <memory>

namespace Kestin::Orvale {
namespace {

constexpr int factorDecimals = 2;

// A characterID of 0 marks a floor with nobody on it.
bool hasAgent(const FloorRecordPtr& floor) {
    return floor->characterID != 0;
}

}  // namespace

REGISTER_PANEL(StatisticsPopupUIPanel, "UI/Popup/statistics_popup_panel");

StatisticsPopupUIPanel::WorldStatisticsUIItem::WorldStatisticsUIItem(const WorldStat& stat) {
    setProperty("title", WorldInfoManager::instance().at(stat.worldID).displayName);
    // A world with no floor open yet says so, rather than "0 of 0".
    auto& floors = attach<StateControl<bool>>("floors");
    floors.setCurrentState(stat.totalLevelCount > 0);
    if (stat.totalLevelCount > 0) {
        floors.setProperty("level_count", toText(stat.totalLevelCount));
        floors.setProperty("active_level_count", toText(stat.activeLevelCount));
    }
    // Idle is what is left of the open floors: 5 open with 3 agents shows 2, and a world with none
    // open shows 0.
    setProperty("idle_level_count", toText(stat.idleLevelCount()));
    setProperty("idle_cash", stat.idleIncome.toString());
    setProperty("income_factor", FloatExtension::toDisplayString(stat.incomeFactor, factorDecimals));
}

// Made on first use and never deleted, so the reference stays valid until the program ends.
StatisticsPopupUIPanel& StatisticsPopupUIPanel::instance() {
    static auto& panel = *new StatisticsPopupUIPanel;
    return panel;
}

StatisticsPopupUIPanel::StatisticsPopupUIPanel()
    : worldStatList(attach<UISequence<WorldStatisticsUIItem>>("world_stat_list")) {
    dropCloseButton();
    attach<ButtonElement>("cancel", [this] { hidePanel(); });
    // Starts switched off, as the first call of instance() must not put the popup on the screen.
    setEnabled(false);
}

// Walks the world table and not the saved records, so a record whose world has no row in the table
// gives no row here.
std::vector<StatisticsPopupUIPanel::WorldStat> StatisticsPopupUIPanel::worldStats() {
    const UserProfileController& profile = UserProfileController::instance();
    const auto worlds = profile.worldRecordMap();
    const auto incomes = IdleCashController::instance().idleCashOfEachWorld();
    std::vector<WorldStat> stats;
    for (const WorldInfo* info : WorldInfoManager::instance().allValues()) {
        // A world without a record comes back as null, so the null test has to stand before the
        // read of unlocked.
        const WorldRecordPtr world = worlds->getOrDefault(info->worldID);
        if (!world || !world->unlocked)
            continue;
        const auto floors = profile.unlockedFloorRecordByWorldMap()->at(info->worldID)->toList();
        stats.push_back({.worldID = info->worldID,
                         .totalLevelCount = static_cast<int>(floors.size()),
                         .activeLevelCount = static_cast<int>(std::ranges::count_if(floors, hasAgent)),
                         .idleIncome = incomes->getOrDefault(info->worldID),
                         .incomeFactor = info->enemyRewardMultiplier});
    }
    return stats;
}

void StatisticsPopupUIPanel::showTotals() {
    const UserProfileController& profile = UserProfileController::instance();
    InventoryController& inventory = InventoryController::instance();
    // Spent plus held, so that a purchase recorded as spent leaves the sum alone: 300 spent and
    // 200 held make 500, and after paying 50 it is 350 and 150, still 500.
    const BigInteger netWorth =
        StatisticController::instance().getStatistic(StatisticController::spent(CurrencyType::Soft0)) +
        inventory.getCurrency(CurrencyType::Soft0);
    setProperty("net_worth", BigIntegerExtension::toDisplayString(netWorth));
    setProperty("idle_cash", IdleCashController::instance().GetBoostedAllWorldIdleCashRate(profile.mapID()).toString());
    setProperty("tower_count", inventory.agentMap()->Count());
    setProperty("unique_tower_count", GalleryController::instance().collectionSet()->Count());

    const int levels = profile.unlockedFloors()->Count();
    // Stricter than the count in the world rows: a floor needs the status Normal as well as an
    // agent. With 10 floors open, 7 with agents and 6 of those Normal, this gives 6 active and 4
    // idle, while the rows may add up to 7.
    int active = 0;
    for (const auto& [key, floor] : *profile.floorRecordMap())
        active += floor->status == FloorStatus::Normal && hasAgent(floor) ? 1 : 0;
    setProperty("level_count", levels);
    setProperty("active_level_count", active);
    setProperty("idle_level_count", toText(levels - active));
}

void StatisticsPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    // Totals and rows are in place before the base class handles the showing, so it starts with
    // the new content and not with that of the last time.
    showTotals();
    std::vector<std::shared_ptr<WorldStatisticsUIItem>> rows;
    for (const WorldStat& stat : worldStats())
        rows.push_back(std::make_shared<WorldStatisticsUIItem>(stat));
    worldStatList.setSequence(rows);
    AnimatedPopupUIPanelElement::onPanelShown(param, prevState);
}

}  // namespace Kestin::Orvale
