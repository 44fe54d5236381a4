#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/BountyMissionInfo.h"
#include "zustage/services/statemachine/StateParam.h"

#include <vector>

namespace Kestin::Orvale {

/// What a bounty fight is set up with: the agents that the player sent, and the mission's difficulty.
struct BountyCombatInitializationStateParam : StateParamOf<BountyCombatInitializationStateParam> {
    BountyCombatInitializationStateParam(std::vector<AgentPtr> selectedTowers, Difficulty difficulty)
        : selectedTowers(std::move(selectedTowers)), difficulty(difficulty) {}

    std::vector<AgentPtr> selectedTowers;
    Difficulty difficulty;
};

}  // namespace Kestin::Orvale
