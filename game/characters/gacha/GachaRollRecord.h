#pragma once

#include "game/config/ItemTypes.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// One lamplighter or manager that a roll dealt, and the copy that the grant made of it.
struct GachaCardRecord {
    CharacterType type = CharacterType::Agent;
    std::string id;            // of its table row
    std::uint64_t itemID = 0;  // 0 when the grant made none
};
BOOST_DESCRIBE_STRUCT(GachaCardRecord, (), (type, id, itemID))

/// A paid roll that the player has not yet seen through: everything in it is granted already, and this is only what
/// is still to be shown.
struct GachaRollRecord {
    std::vector<GachaCardRecord> cards;  // in the order drawn
    std::vector<std::string> greetings;  // the newcomers not yet greeted, in the order drawn
};
BOOST_DESCRIBE_STRUCT(GachaRollRecord, (), (cards, greetings))

}  // namespace Kestin::Orvale
