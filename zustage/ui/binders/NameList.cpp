#include "zustage/ui/binders/NameList.h"

#include "zuengine/foundation/core/Text.h"

namespace ZuStage {

std::vector<std::string> splitNameList(std::string_view list) {
    std::vector<std::string> names;
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        names.emplace_back(ZuEngine::trimmed(list.substr(begin, end - begin)));
        begin = end + 1;
    }
    return names;
}

}  // namespace ZuStage
