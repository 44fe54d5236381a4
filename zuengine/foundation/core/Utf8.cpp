#include "zuengine/foundation/core/Utf8.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <bit>

namespace ZuEngine::Utf8 {
namespace {

bool isCharacter(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

int bytesOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

int unitsOf(char32_t character) {
    return character < 0x10000 ? 1 : 2;
}

}  // namespace

char32_t decodeNext(std::string_view text, std::size_t& offset) {
    if (offset >= text.size())
        throw IndexOutOfRangeException("The text has no character there.");
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int bytes = std::countl_one(lead);
    if (bytes == 0)
        return lead;
    if (bytes == 1 || bytes > 4 || offset + bytes - 1 > text.size())
        return replacementCharacter;

    char32_t code = lead & (0x7F >> bytes);
    for (char next : text.substr(offset, bytes - 1)) {
        if ((next & 0xC0) != 0x80)
            return replacementCharacter;
        code = code << 6 | (next & 0x3F);
    }
    if (!isCharacter(code) || bytesOf(code) != bytes)
        return replacementCharacter;
    offset += bytes - 1;
    return code;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += decodeNext(text, offset);
    return characters;
}

bool isValid(std::string_view text) {
    return encode(decode(text)) == text;
}

void append(std::string& text, char32_t character) {
    if (!isCharacter(character))
        character = replacementCharacter;
    const int bytes = bytesOf(character);
    const char32_t leadMark = bytes == 1 ? 0 : 0xFF00 >> bytes;
    text += static_cast<char>(leadMark | character >> 6 * (bytes - 1));
    for (int shift = 6 * (bytes - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::string encode(char32_t character) {
    return encode(std::u32string_view(&character, 1));
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters)
        append(text, character);
    return text;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t character : decode(text)) {
        if (unitsOf(character) == 1) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

int length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += unitsOf(decodeNext(text, offset));
    return units;
}

std::size_t byteOffset(std::string_view text, int position) {
    if (position < 0)
        throw ArgumentOutOfRangeException("A position in a text cannot be negative.");
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        position -= unitsOf(decodeNext(text, offset));
        if (position < 0)
            return start;
    }
    return text.size();
}

int indexOf(std::string_view text, std::string_view part, int start) {
    const std::size_t found = text.find(part, byteOffset(text, start));
    return found == text.npos ? -1 : length(text.substr(0, found));
}

std::string substring(std::string_view text, int start, int count) {
    if (count < 0)
        throw ArgumentOutOfRangeException("A length cannot be negative.");
    const std::size_t first = byteOffset(text, start);
    const std::size_t last = byteOffset(text, start + std::min(count, std::numeric_limits<int>::max() - start));
    return std::string(text.substr(first, last - first));
}

bool isWhiteSpace(char32_t character) {
    constexpr std::u32string_view others = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
           others.find(character) != others.npos;
}

std::string trim(std::string_view text) {
    std::u32string letters = decode(text);
    while (!letters.empty() && isWhiteSpace(letters.back()))
        letters.pop_back();
    letters.erase(letters.begin(), std::ranges::find_if_not(letters, isWhiteSpace));
    return encode(letters);
}

}  // namespace ZuEngine::Utf8
