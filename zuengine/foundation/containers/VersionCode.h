#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZuEngine {

/// A version whose parts compare as numbers: 1.10 is newer than 1.9. Of two with the same start the longer is the
/// newer, so 1.2.0 is newer than 1.2.
class VersionCode {
public:
    VersionCode() = default;
    /// Throws FormatException unless every part is a number from 0 to 255.
    VersionCode(std::string_view versionCode, char separator);
    template <std::convertible_to<std::string_view> Text>
    VersionCode(const Text& versionCode) : VersionCode(versionCode, '.') {}

    /// Most significant first.
    const std::vector<std::uint8_t>& codes() const { return parts; }

    auto operator<=>(const VersionCode&) const = default;
    /// -1, 0 or 1.
    int CompareTo(const VersionCode& other) const { return (*this > other) - (*this < other); }
    std::size_t hash() const;

    std::string toString(std::string_view separator = ".") const;

private:
    std::vector<std::uint8_t> parts;
};

}  // namespace ZuEngine
