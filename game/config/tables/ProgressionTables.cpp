/*
 * Joins keys for progression rows, decodes and formats their cells, and links the research nodes.
 * Achievements and research packages are found by a key made of two columns, joined by the same
 * function that keys the row itself. Research nodes name only their predecessor, so the links
 * forward are built once the rows are loaded.
 */
#include "game/config/core/InfoUtil.h"
#include "game/config/core/TimeResolver.h"
#include "game/config/tables/GardenInfo.h"
#include "game/config/tables/HelpInfo.h"
#include "game/config/tables/MissionInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/ResearchInfo.h"
#include "game/progression/prestige/PrestigeController.h"

#include <algorithm>

namespace Kestin::Orvale {

// An empty id gives the type's name alone as the key.
std::string AchievementInfo::genKey(AchievementType type, const std::string& id) {
    return id.empty() ? enumName(type) : InfoUtil::genKeyTypeless(type, id);
}

const std::string& AchievementInfo::key() const {
    return joinedKey.get([&] { return genKey(type, id); });
}

const AchievementInfo* AchievementInfoManager::get(AchievementType type, const std::string& id) const {
    return tryGetValue(AchievementInfo::genKey(type, id));
}

const AwakenPrestigeInfo& PrestigeInfoManager::getCurrent(int awaken) const {
    return PrestigeController::instance().getCurrent(awaken);
}

const AwakenPrestigeInfo& PrestigeInfoManager::get(int awaken, int level) const {
    return elementAt(at(awaken).info, level);
}

int GardenLevelInfo::getBuildingTime() const {
    return decodedBuildingTime.get([&] { return TimeResolver::decodeTime(buildingTime); });
}

std::string ResearchInfo::getValueString(int level) const {
    if (level < 1)
        return "0.00%";
    // Level n reads element n - 1: with 5 costs, level 3 reads element 2. From level 5 on the last
    // element is read, however many values there are.
    return formatNumber(elementAt(values, (level >= maxLevel() ? static_cast<int>(values.size()) : level) - 1), "P2");
}

std::string ResearchInfo::getLocalizedDescription(int level) const {
    return formatText(description.toString(), getValueString(level));
}

// Does not clamp as getValueString does, so a level past the last value throws.
float ResearchInfoManager::getValue(const std::string& nodeID, int currentLevel) const {
    return currentLevel < 1 ? 0 : elementAt(at(nodeID).values, currentLevel - 1);
}

void ResearchInfoManager::onLoadComplete() {
    for (const auto& node : rows) {
        if (node.previousNodeID.empty())
            continue;
        const auto previous = std::ranges::find(rows, node.previousNodeID, &ResearchInfo::nodeID);
        if (previous == rows.end())
            InfoErrors::failMissingKey(typeid(*this), node.previousNodeID);
        // The pointers lead into rows, which must not move from here on. Since the search covers
        // the whole table, a node may stand before its predecessor.
        previous->nextInfos.push_back(&node);
    }
}

std::string ResearchPackageInfo::id() const {
    return InfoUtil::genKeyTypeless(currencyType, count);
}

const ResearchPackageInfo* ResearchPackageInfoManager::get(CurrencyType type, int count) const {
    return get(InfoUtil::genKeyTypeless(type, count));
}

HelpInfo HelpInfoManager::get(const std::string& subclass) const {
    // Names the base class, as a plain get would call this overload again.
    const HelpInfo* section = ConfigInfoManager::get(subclass);
    return section ? *section : HelpInfo();
}

}  // namespace Kestin::Orvale
