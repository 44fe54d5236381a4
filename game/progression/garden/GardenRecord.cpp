/*
 * Derives what a room gives and costs from its stored level and the clock. The stored level runs
 * ahead during a construction, so the other lookups go through currentLevel.
 */
#include "game/progression/garden/GardenRecord.h"

#include <algorithm>

namespace Kestin::Orvale {

DateTime GardenRecord::expiryTime() const {
    return constructionTime ? startTime() + *constructionTime : DateTime::minValue();
}

int GardenRecord::currentLevel() const {
    // Level 3 under construction yields 2, then 3 once it ends.
    return !startUpgradeTime || isActive() ? std::max(0, level - 1) : level;
}

int GardenRecord::agentDisplayCount() const {
    const int current = currentLevel();
    // Levels 1, 2, 3 and 4 show 1, 2, 2 and 3 agents.
    return current > 2 ? current - 1 : current;
}

const GardenInfo& GardenRecord::info() const {
    return GardenInfoManager::instance().at(type);
}

const GardenLevelInfo& GardenRecord::levelInfo() const {
    return elementAt(info().list, currentLevel() - 1);
}

const GardenLevelInfo& GardenRecord::nextLevelInfo() const {
    // Entry 0 describes level 1, so the current level is itself the index of the next.
    return elementAt(info().list, currentLevel());
}

}  // namespace Kestin::Orvale
