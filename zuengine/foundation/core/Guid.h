#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZuEngine {

/// A 128-bit identifier, all zeros by default.
class Guid {
public:
    /// Drawn from Random, so it replays from a seed and must not serve as a secret.
    static Guid newGuid();
    /// Reads 32 hexadecimal digits, with or without the four hyphens. Throws FormatException.
    static Guid parse(std::string_view text);

    bool isEmpty() const { return *this == Guid(); }
    /// In lower case and groups of 8, 4, 4, 4 and 12 digits.
    std::string toString() const;

    auto operator<=>(const Guid&) const = default;
    std::size_t hash() const { return high ^ low; }

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

}  // namespace ZuEngine
