#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Conversions between integers and their bits and bytes.
namespace ZuEngine::BitArrayExtension {

/// The first bit of the array is the lowest of the result. An array that does not fit is refused.
std::int32_t getInt(const std::vector<bool>& bitArray);
std::int64_t getLong(const std::vector<bool>& bitArray);

/// Writes four bytes in the machine's own order.
void toBytes(std::int32_t intValue, std::span<std::uint8_t> bytes, int offset);

}  // namespace ZuEngine::BitArrayExtension
