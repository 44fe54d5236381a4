/*
 * Reads a version from text into byte-sized parts and writes it back; the hash is taken from the
 * written form.
 */
#include "zuengine/foundation/containers/VersionCode.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ZuEngine {

VersionCode::VersionCode(std::string_view versionCode, char separator) {
    // With "1.10" the parts span 0 to 1 and 2 to 4; start then becomes 5, past the size of 4, and
    // the loop ends. Because start may equal the size, an empty text or a trailing separator still
    // yields an empty last part for tryParseInt to judge.
    for (std::size_t start = 0; start <= versionCode.size();) {
        const std::size_t end = std::min(versionCode.find(separator, start), versionCode.size());
        const std::optional<int> part = tryParseInt(versionCode.substr(start, end - start));
        if (!part || !std::in_range<std::uint8_t>(*part))
            throw FormatException(fmt::format("\"{}\" is not a version.", versionCode));
        parts.push_back(static_cast<std::uint8_t>(*part));
        start = end + 1;
    }
}

std::size_t VersionCode::hash() const {
    return std::hash<std::string>{}(toString());
}

std::string VersionCode::toString(std::string_view separator) const {
    return fmt::format("{}", fmt::join(parts, separator));
}

}  // namespace ZuEngine
