#include "zuengine/foundation/helpers/BitArrayExtension.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace ZuEngine::BitArrayExtension {

namespace {

std::uint64_t pack(const std::vector<bool>& bitArray, std::size_t maxBits) {
    if (bitArray.size() > maxBits)
        throw ArgumentException(fmt::format("Argument length shall be at most {} bits.", maxBits));
    std::uint64_t word = 0;
    for (std::size_t bit = 0; bit < bitArray.size(); ++bit)
        word |= std::uint64_t{bitArray[bit]} << bit;
    return word;
}

}  // namespace

std::int32_t getInt(const std::vector<bool>& bitArray) {
    return static_cast<std::int32_t>(pack(bitArray, 32));
}

std::int64_t getLong(const std::vector<bool>& bitArray) {
    return static_cast<std::int64_t>(pack(bitArray, 64));
}

void toBytes(std::int32_t intValue, std::span<std::uint8_t> bytes, int offset) {
    for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, 4>>(intValue)) {
        if (offset < 0 || offset >= std::ssize(bytes))
            throw IndexOutOfRangeException();
        bytes[offset++] = byte;
    }
}

}  // namespace ZuEngine::BitArrayExtension
