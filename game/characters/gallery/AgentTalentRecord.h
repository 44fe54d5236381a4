#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/tables/AgentInfo.h"
#include "zuengine/foundation/containers/Triplet.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// The type, the tier and the agent's index.
using TalentKey = Triplet<TalentType, int, int>;

/// One tier of one talent of an agent, shared by all its copies and awaken forms.
struct AgentTalentRecord {
    TalentType type{};
    int tier = 1;
    int agentIndex = 0;
    int level = 0;

    TalentKey key() const { return {type, tier, agentIndex}; }
    /// Throws KeyNotFoundException.
    const AgentTalentInfo& info() const;
    bool isMaxed() const { return level >= info().maxLevel(); }
    /// What this tier adds to the talent's buff.
    float value() const { return info().increment * static_cast<float>(level); }
    /// Throws IndexOutOfRangeException at the highest level.
    std::vector<CostPtr> levelUpCost() const;

    std::string description() const;
    std::string nextDescription() const;
};
BOOST_DESCRIBE_STRUCT(AgentTalentRecord, (), (type, tier, agentIndex, level))

using TalentPtr = std::shared_ptr<const AgentTalentRecord>;

}  // namespace Kestin::Orvale
