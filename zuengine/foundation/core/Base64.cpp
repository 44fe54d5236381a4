/*
 * Converts between bytes and Base64 text. Both directions push input into the low end of a bit
 * buffer and take output from its top as soon as enough bits are there: six for a digit, eight for
 * a byte. Old bits stay in the buffer and are masked or cast away, so only bitCount says which
 * ones still matter.
 */
#include "zuengine/foundation/core/Base64.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <array>
#include <cstdint>

namespace ZuEngine::Base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The alphabet turned round: indexed by character code, -1 for whatever is not a digit. The index
// is cast to unsigned because char may be signed.
constexpr auto digitValues = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int value = 0; const char digit : alphabet)
        values[static_cast<std::uint8_t>(digit)] = value++;
    return values;
}();

[[noreturn]] void refuse() {
    throw FormatException("The text is not Base64.");
}

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[bits >> (bitCount - 6) & 63];
    }
    // Two or four bits can remain, filled up with zeros on the right. The single byte 77 gives 19
    // ("T"), then its last two bits, 01, become 16 ("Q"), and the padding makes it "TQ==".
    if (bitCount > 0)
        text += alphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    int padding = 0;
    for (const char digit : text) {
        // A digit after padding fails this test and both tests below, so it is refused.
        if (const int value = digitValues[static_cast<std::uint8_t>(digit)]; value >= 0 && padding == 0) {
            bits = bits << 6 | static_cast<std::uint32_t>(value);
            bitCount += 6;
            if (bitCount >= 8) {
                bitCount -= 8;
                bytes += static_cast<char>(bits >> bitCount);
            }
        } else if (digit == '=' && padding < 2) {
            ++padding;
        } else if (digit != ' ' && digit != '\t' && digit != '\r' && digit != '\n') {
            refuse();
        }
    }
    // Each padding character stands for two bits that were left over.
    if (bitCount != 2 * padding)
        refuse();
    return bytes;
}

}  // namespace ZuEngine::Base64
