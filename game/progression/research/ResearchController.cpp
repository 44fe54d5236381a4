/*
 * Holds the level of each research node and the number of times each research package was bought,
 * and turns node levels into multipliers for the rest of the game. An upgrade checks the node,
 * takes the payment, raises the level and then clears the adjusted stats that depend on it.
 * Multipliers are worked out from the table on each call, so they follow the levels at once.
 * Loading starts from a full reset, which gives each node of the table an entry.
 */
#include "game/progression/research/ResearchController.h"

#include "game/persistence/save/ProfileData.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/core/Enums.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/language/LocalizedException.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Kestin::Orvale {

namespace {

const ResearchInfoManager& table() {
    return ResearchInfoManager::instance();
}

/// Reads a key of the save, such as "ResearchGreen,100".
std::optional<ResearchController::PackageKey> parsePackageKey(std::string_view text) {
    // Splits at the first comma and gives nothing if the comma is missing or either half does not
    // parse.
    const auto comma = text.find(',');
    if (comma == text.npos)
        return std::nullopt;
    const auto currency = tryParseEnum<CurrencyType>(text.substr(0, comma), true);
    const auto amount = tryParseInt(text.substr(comma + 1));
    if (!currency || !amount)
        return std::nullopt;
    return ResearchController::PackageKey(*currency, *amount);
}

}  // namespace

ResearchController& ResearchController::instance() {
    static auto& controller = *new ResearchController;
    return controller;
}

ResearchController::ResearchController()
    : levels(MutableMap<std::string, int>::create()), packagesBought(MutableMap<PackageKey, int>::create()) {
    // Puts the nodes in the map at level 0, so that it is complete even before a profile is
    // loaded.
    reset();
}

void ResearchController::initialize(const ProfileData& profile) {
    // Clears the previous profile's progress and leaves an entry for each node, which the loop
    // below then updates. A saved level of 7 on a node that now ends at 5 becomes 5, and a node no
    // longer in the table is dropped.
    reset();
    // The table may have shrunk since the save was written.
    for (const auto& [nodeID, level] : profile.ResearchMap)
        if (const ResearchInfo* node = table().tryGetValue(nodeID))
            levels->update(nodeID, std::clamp(level, 0, node->maxLevel()));
    // A key that cannot be read is logged and skipped, so it does not stop the load; the next save
    // no longer contains it.
    for (const auto& [text, count] : profile.ResearchPackageCount) {
        if (const auto package = parsePackageKey(text))
            packagesBought->upsert(*package, count);
        else
            LogUtil::logWarning("Unknown research package in the save: " + text);
    }
}

void ResearchController::save(ProfileData& profile) const {
    profile.ResearchMap.clear();
    // Nodes at level 0 are left out, as the reset in initialize brings them back.
    for (const auto& [nodeID, level] : levels)
        if (level > 0)
            profile.ResearchMap[nodeID] = level;
    profile.ResearchPackageCount.clear();
    // Writes the "currency,amount" form that parsePackageKey reads; the two must change together.
    for (const auto& [package, count] : packagesBought)
        profile.ResearchPackageCount[formatText("{0},{1}", package.a(), package.b())] = count;
}

// The levels are set to 0 and not removed, so the map keeps an entry for each node, while the
// package counts are simply emptied.
void ResearchController::reset() {
    for (const ResearchInfo* node : table().allValues())
        levels->upsert(node->nodeID, 0);
    packagesBought->clear();
}

MapPtr<std::string, int> ResearchController::researchMap() const {
    return levels;
}

int ResearchController::GetCurrentResearchLevel(const std::string& nodeID) const {
    return levels->getOrDefault(nodeID);
}

// A node is open if it has no predecessor, if the predecessor has reached at least level 1, or if
// it has a level itself. The last case keeps a node open in a save where its predecessor stands at
// 0.
bool ResearchController::isLinked(const ResearchInfo& node) const {
    return node.previousNodeID.empty() || GetCurrentResearchLevel(node.nodeID) > 0 ||
           GetCurrentResearchLevel(node.previousNodeID) > 0;
}

Validation<bool> ResearchController::UpgradeResearch(const std::string& nodeID) {
    const ResearchInfo* node = table().tryGetValue(nodeID);
    const int level = GetCurrentResearchLevel(nodeID);
    if (!node || !isLinked(*node) || level >= node->maxLevel())
        return Validation<bool>::failure(LocalizedException::InvalidOperation());
    // Costs are indexed by the level being left: going from 2 to 3 costs entry 2, the third in the
    // list.
    const CostPtr& cost = elementAt(node->getCosts(), level);
    if (!CostHandler::hasEnough(cost))
        return Validation<bool>::failure(LocalizedException::NotEnoughQuantity());

    const Validation<bool> payment = CostHandler::consume(cost);
    if (!payment.hasException()) {
        // The level rises only after the payment succeeds, and before the adjusted stats are
        // cleared, so that they are worked out again from the new level.
        levels->update(node->nodeID, level + 1);
        ProcessPostUpgradeCalculation(node->type);
    }
    return payment;
}

// Factors of matching nodes multiply and do not add up: values of 0.5 and 0.2 give 1.5 * 1.2 =
// 1.8, or 0.5 * 0.8 = 0.4 for the prestige cost, which is a reduction. With no matching node the
// factor is 1.
float ResearchController::getMultiplier(ResearchType type, const std::string& id) const {
    if (!isEnumDefined(type))
        throw ArgumentOutOfRangeException("type");
    const bool isReduction = type == ResearchType::AwakenAgentPrestigeCost;
    float factor = 1;
    for (const ResearchInfo* node : table().allValues()) {
        if (node->type == type && node->id == id) {
            const float value = table().getValue(node->nodeID, GetCurrentResearchLevel(node->nodeID));
            factor *= isReduction ? 1 - value : 1 + value;
        }
    }
    return factor;
}

float ResearchController::getAwakenMultiplier(ResearchType type, int awaken) const {
    // The table names its awaken targets this way, such as "Awaken2" for 2; an id that matches no
    // node gives 1 and no error.
    return getMultiplier(type, "Awaken" + std::to_string(awaken));
}

// Each type clears just the stats it feeds. A new ResearchType needs a case here, since the throw
// at the end would come after UpgradeResearch has charged the player and raised the level.
void ResearchController::ProcessPostUpgradeCalculation(ResearchType type) {
    switch (type) {
    case ResearchType::WorldIncome:
    case ResearchType::GalaxyIncome: return AdjustedFloorInfo::clear();
    case ResearchType::GalaxyBankLoadSpeed:
    case ResearchType::GalaxyBankMovementSpeed: return AdjustedBankLevelInfo::clear();
    case ResearchType::GalaxyElevatorLoadSpeed:
    case ResearchType::GalaxyElevatorMovementSpeed: return AdjustedElevatorLevelInfo::clear();
    case ResearchType::AwakenAgentDamage: return AdjustedAgentLevelInfo::clear();
    case ResearchType::AwakenAgentPrestigeCost:  // worked out when it is asked for
        return;
    }
    throw ArgumentOutOfRangeException("type");
}

auto ResearchController::packageBoughtMap() const -> MapPtr<PackageKey, int> {
    return packagesBought;
}

int ResearchController::GetPackageBoughtCount(CurrencyType currency, int amount) const {
    return packagesBought->getOrDefault({currency, amount});
}

void ResearchController::AddPackageBoughtCount(CurrencyType currency, int amount) {
    // A package not yet in the map counts as 0, so its first purchase stores 1.
    packagesBought->upsert({currency, amount}, GetPackageBoughtCount(currency, amount) + 1);
}

}  // namespace Kestin::Orvale
