/*
 * Picks the table by character type and looks the id up there. The reward overload only unpacks
 * its two fields and forwards them.
 */
#include "game/config/art/CharacterInfoResolver.h"

#include "game/config/tables/AgentInfo.h"
#include "game/world/rewards/Reward.h"

namespace Kestin::Orvale::CharacterInfoResolver {

const BaseCharacterInfo* getCharacterInfo(CharacterType type, const std::string& id) {
    switch (type) {
    case CharacterType::Agent: return AgentInfoManager::instance().get(id);
    case CharacterType::BankManager: return BankManagerInfoManager::instance().get(id);
    case CharacterType::ElevatorManager: return ElevatorManagerInfoManager::instance().get(id);
    }
    // Reached only by a value outside the enum, such as one cast from a bad number; an unknown id
    // does not end up here.
    throw ArgumentOutOfRangeException("type");
}

const BaseCharacterInfo* getCharacterInfo(const CharacterReward& reward) {
    return getCharacterInfo(reward.characterType, reward.id);
}

}  // namespace Kestin::Orvale::CharacterInfoResolver
