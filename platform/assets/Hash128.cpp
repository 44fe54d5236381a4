/*
 * Computes a 128-bit hash of some bytes and converts it to and from 32 hexadecimal digits, the
 * high half first.
 */
#include "platform/assets/Hash128.h"

#include <fmt/format.h>

#include <charconv>

namespace Platform {

Hash128 Hash128::of(std::string_view bytes) {
    // FNV-1a
    __extension__ using Wide = unsigned __int128;
    constexpr Wide prime = (Wide{1} << 88) + 0x13b;
    Wide hash = (Wide{0x6c62272e07bb0142} << 64) + 0x62b821756295c58d;
    // Where char is signed, a byte from 0x80 up would without the cast be sign-extended and flip
    // the upper bits too.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * prime;
    return {static_cast<std::uint64_t>(hash >> 64), static_cast<std::uint64_t>(hash)};
}

Hash128 Hash128::parse(std::string_view text) {
    constexpr std::size_t half = 16;
    // from_chars stops at the first character that is no digit, so a half counts only if all 16
    // were read.
    const auto read = [&](std::size_t start, std::uint64_t& value) {
        const char* end = text.data() + start + half;
        return std::from_chars(text.data() + start, end, value, 16).ptr == end;
    };
    Hash128 hash;
    return text.size() == 2 * half && read(0, hash.high) && read(half, hash.low) ? hash : Hash128{};
}

std::string Hash128::toString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace Platform
