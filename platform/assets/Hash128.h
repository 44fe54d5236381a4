#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// Tells whether two contents are the same. It is no defence against someone who wants them to collide.
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Hash128 of(std::string_view bytes);
    /// Anything but 32 hexadecimal digits gives the hash that is not valid.
    static Hash128 parse(std::string_view text);

    bool isValid() const { return high != 0 || low != 0; }
    std::string toString() const;

    bool operator==(const Hash128&) const = default;
};

}  // namespace Platform
