#include "game/config/core/InfoUtil.h"

#include "zuengine/foundation/helpers/StringExtensionMethods.h"

#include <utility>

namespace Kestin::Orvale::InfoUtil {

std::optional<std::string> parseCommand(std::string_view text, std::vector<std::string>& arguments) {
    arguments.clear();
    std::optional<std::string> name;
    std::string part;
    int depth = 0;
    for (const char letter : text) {
        if (letter == '(' && depth++ == 0) {
            name = std::exchange(part, {});
        } else if (letter == ')' && --depth == 0) {
            arguments.push_back(std::move(part));
            break;
        } else if (letter == ',' && depth == 1) {
            arguments.push_back(std::exchange(part, {}));
        } else if (letter != ' ') {
            part += letter;
        }
    }
    return name;
}

std::string genKey(const std::vector<std::string>& parts) {
    return StringExtensionMethods::join(parts, "_");
}

}  // namespace Kestin::Orvale::InfoUtil
