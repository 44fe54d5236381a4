#include "zuengine/foundation/core/Guid.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace ZuEngine {
namespace {

constexpr std::array<std::size_t, 4> hyphens{8, 13, 18, 23};
constexpr std::size_t halfDigits = 16;

bool parseHalf(std::string_view digits, std::uint64_t& half) {
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, half, 16).ptr == end;
}

}  // namespace

Guid Guid::newGuid() {
    // The fixed bits mark it as a random identifier (RFC 4122), and keep it from being the empty one.
    Guid guid;
    guid.high = (Random::nextBits() & ~0xF000ULL) | 0x4000;
    guid.low = Random::nextBits() >> 2 | 1ULL << 63;
    return guid;
}

Guid Guid::parse(std::string_view text) {
    std::string digits(trimmed(text));
    if (digits.size() == 2 * halfDigits + hyphens.size() &&
        std::ranges::all_of(hyphens, [&](std::size_t place) { return digits[place] == '-'; }))
        std::erase(digits, '-');

    Guid guid;
    if (digits.size() != 2 * halfDigits || !parseHalf(digits.substr(0, halfDigits), guid.high) ||
        !parseHalf(digits.substr(halfDigits), guid.low))
        throw FormatException(fmt::format("'{}' is not an identifier.", text));
    return guid;
}

std::string Guid::toString() const {
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    for (const std::size_t place : hyphens)
        text.insert(place, 1, '-');
    return text;
}

}  // namespace ZuEngine
