#include "zustage/services/storage/StoragePaths.h"

#include <fmt/format.h>

namespace ZuStage {

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string combinePathWithVersion(std::string_view path, std::string_view version, char separator) {
    if (version.empty())
        return std::string(path);
    const bool hasExtension = fileNameOf(path).find('.') != std::string_view::npos;
    const std::size_t split = hasExtension ? path.rfind('.') : path.size();
    return fmt::format("{}{}{}{}", path.substr(0, split), separator, version, path.substr(split));
}

}  // namespace ZuStage
