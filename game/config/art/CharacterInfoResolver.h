#pragma once

#include "game/config/ItemTypes.h"

#include <string>

namespace Kestin::Orvale {

struct BaseCharacterInfo;
class CharacterReward;

/// Finds a character's row in the table of its kind. Null, after an error in the log, if the id has none.
namespace CharacterInfoResolver {

const BaseCharacterInfo* getCharacterInfo(CharacterType type, const std::string& id);
const BaseCharacterInfo* getCharacterInfo(const CharacterReward& reward);

}  // namespace CharacterInfoResolver

}  // namespace Kestin::Orvale
