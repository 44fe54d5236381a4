#include "game/config/core/TimeResolver.h"

#include "zuengine/foundation/core/Numbers.h"

#include <utility>

namespace Kestin::Orvale::TimeResolver {

int decodeTime(std::string_view text) {
    if (text.empty())
        throw IndexOutOfRangeException("A duration cannot be empty.");
    static constexpr std::pair<char, int> units[]{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    for (const auto& [letter, seconds] : units) {
        if (text.back() == letter)
            return truncateTo<int>(static_cast<double>(parseInt(text.substr(0, text.size() - 1))) * seconds);
    }
    return parseInt(text);
}

}  // namespace Kestin::Orvale::TimeResolver
