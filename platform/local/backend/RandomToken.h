#pragma once

#include <fmt/format.h>

#include <random>
#include <string>

namespace Platform {

/// Hexadecimal digits from the system's entropy. The game's own chance would not do: a seed repeats it.
inline std::string randomToken(std::size_t digits = 32) {
    std::random_device entropy;
    std::string token;
    while (token.size() < digits)
        token += fmt::format("{:08X}", entropy());
    return token.substr(0, digits);
}

}  // namespace Platform
