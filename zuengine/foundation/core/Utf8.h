#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

/// Texts are UTF-8, but the lengths and positions that players and saves can see count 16-bit units: one for most
/// characters, two for those beyond U+FFFF. A malformed byte reads as one replacement character.
namespace ZuEngine::Utf8 {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Reads the character that starts at a byte offset and moves the offset past it. Throws at the end of the text.
char32_t decodeNext(std::string_view text, std::size_t& offset);
std::u32string decode(std::string_view text);
bool isValid(std::string_view text);

void append(std::string& text, char32_t character);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

std::u16string toUtf16(std::string_view text);

/// In 16-bit units.
int length(std::string_view text);
/// The byte offset of a position: of the start of its character if it lies inside one, of the end if it lies beyond.
std::size_t byteOffset(std::string_view text, int position);
/// The position of the first `part` at or after `start`, or -1.
int indexOf(std::string_view text, std::string_view part, int start = 0);
/// Both ends move back to the start of a character, and stop at the end of the text. Negative arguments throw
/// ArgumentOutOfRangeException.
std::string substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());

/// By Unicode's list, so also the no-break and ideographic spaces.
bool isWhiteSpace(char32_t character);
/// Without the white space at either end, by that list.
std::string trim(std::string_view text);

}  // namespace ZuEngine::Utf8
