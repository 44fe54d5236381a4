/*
 * Looks up the table row of a talent tier, and from it prices the next level and words the bonus
 * of this level and the next.
 */
#include "game/characters/gallery/AgentTalentRecord.h"

#include "game/world/costs/CostHandler.h"

namespace Kestin::Orvale {

namespace {

// The bonus is linear: an increment of 0.05 at level 3 makes 0.15, shown as 15%.
std::string describeLevel(const AgentTalentInfo& talent, int level) {
    return formatText(talent.descriptionFormat.localized(),
                      formatNumber(talent.increment * static_cast<float>(level), "0.#%"));
}

}  // namespace

const AgentTalentInfo& AgentTalentRecord::info() const {
    return AgentTalentInfoManager::instance().at(AgentTalentInfo::genKey(type, tier));
}

std::vector<CostPtr> AgentTalentRecord::levelUpCost() const {
    return CostHandler::decodeAgentSoulCosts(elementAt(info().costs, level), agentIndex);
}

std::string AgentTalentRecord::description() const {
    return describeLevel(info(), level);
}

std::string AgentTalentRecord::nextDescription() const {
    return describeLevel(info(), level + 1);
}

}  // namespace Kestin::Orvale
