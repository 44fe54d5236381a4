#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <string>
#include <vector>

// The prestige steps of each awaken level.
namespace Kestin::Orvale {

struct AwakenPrestigeInfo {
    int level = 0;     // unused: the place in the list is the level
    std::string cost;  // of reaching this step from the one before
    int rewardMultiplier = 0;
    int damageMultiplier = 0;

    const CostPtr& getCost() const;

private:
    Decoded<CostPtr> decodedCost;
};
BOOST_DESCRIBE_STRUCT(AwakenPrestigeInfo, (), (level, cost, rewardMultiplier, damageMultiplier))

struct PrestigeInfo {
    int awaken = 0;
    std::vector<AwakenPrestigeInfo> info;  // element 0 is the state before any prestige
};
BOOST_DESCRIBE_STRUCT(PrestigeInfo, (), (awaken, info))

class PrestigeInfoManager : public ConfigInfoManager<PrestigeInfoManager, PrestigeInfo, &PrestigeInfo::awaken> {
public:
    using ConfigInfoManager::get;

    // These throw if there is no such awaken level or step.
    const AwakenPrestigeInfo& get(int awaken, int level) const;
    /// The step that the player is on.
    const AwakenPrestigeInfo& getCurrent(int awaken) const;
};

}  // namespace Kestin::Orvale
