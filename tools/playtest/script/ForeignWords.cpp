#include "tools/playtest/script/ForeignWords.h"

#include "zuengine/foundation/core/Utf8.h"

#include <algorithm>
#include <set>

namespace Playtest {
namespace {

/// A letter of any script, as opposed to digits, blanks, punctuation and symbols.
bool isLetter(char32_t character) {
    if (character < 0x80)
        return (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
    const bool symbol = character < 0xC0 || character == 0xD7 || character == 0xF7 ||
                        (character >= 0x2000 && character < 0x2C00) || (character >= 0x3000 && character < 0x3040) ||
                        (character >= 0xFF00 && character <= 0xFF20) || character == 0xFFFD;
    return !symbol;
}

bool isAsciiLetter(char32_t character) {
    return character < 0x80 && isLetter(character);
}

bool isLower(char32_t character) {
    return character >= U'a' && character <= U'z';
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// What stands between the text's slots, tags and line breaks, without the blanks, digits and punctuation at either
/// end.
std::vector<std::u32string> wordsOf(std::string_view text) {
    const std::u32string characters = ZuEngine::Utf8::decode(text);
    std::vector<std::u32string> words;
    const auto keep = [&](std::size_t begin, std::size_t end) {
        while (begin < end && !isLetter(characters[begin]))
            ++begin;
        while (end > begin && !isLetter(characters[end - 1]))
            --end;
        if (begin < end)
            words.emplace_back(characters.data() + begin, end - begin);
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t closing = characters[at] == U'{' ? U'}' : characters[at] == U'<' ? U'>' : 0;
        if (closing == 0 && characters[at] != U'\n')
            continue;
        keep(start, at);
        if (closing != 0)
            at = std::min(characters.find(closing, at), characters.size() - 1);
        start = at + 1;
    }
    keep(start, characters.size());
    return words;
}

/// Whether the word stands in the text as a word: a Latin one not inside a longer word.
bool holds(std::u32string_view text, std::u32string_view word) {
    for (std::size_t at = text.find(word); at != std::u32string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool openBefore = !isAsciiLetter(word.front()) || at == 0 || !isLetter(text[at - 1]);
        const bool openAfter = !isAsciiLetter(word.back()) || end == text.size() || !isLetter(text[end]);
        if (openBefore && openAfter)
            return true;
    }
    return false;
}

/// The text with the suffixes of its amounts blanked out: one letter of k, m, b and t, two small letters, or the e of
/// an exponent, right after a digit.
std::u32string withoutAmountSuffixes(std::u32string text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (!isDigit(text[at - 1]) || !isAsciiLetter(text[at]))
            continue;
        std::size_t end = at;
        while (end < text.size() && isAsciiLetter(text[end]))
            ++end;
        const std::size_t letters = end - at;
        const bool exponent = text[at] == U'e' && letters == 1 && end < text.size() && isDigit(text[end]);
        const bool suffix = (letters == 1 && std::u32string_view(U"kmbt").find(text[at]) != std::u32string::npos) ||
                            (letters == 2 && isLower(text[at]) && isLower(text[at + 1]));
        if ((exponent || suffix) && (end == text.size() || !isLetter(text[end])))
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end),
                      U' ');
        at = end;
    }
    return text;
}

}  // namespace

ForeignWords::ForeignWords(const std::vector<Row>& rows) {
    std::u32string present;
    for (const Row& row : rows)
        present += ZuEngine::Utf8::decode(row.present) + U'\n';
    std::set<std::u32string> seen;
    for (const Row& row : rows) {
        if (row.first == row.present)
            continue;
        for (std::u32string& word : wordsOf(row.first)) {
            if (seen.insert(word).second && !holds(present, word))
                words.push_back({std::move(word), row.key});
        }
    }
}

std::optional<ForeignWords::Found> ForeignWords::findIn(std::string_view shown) const {
    const std::u32string text = withoutAmountSuffixes(ZuEngine::Utf8::decode(shown));
    for (const Word& word : words)
        if (holds(text, word.word))
            return Found{ZuEngine::Utf8::encode(word.word), word.key};
    return std::nullopt;
}

}  // namespace Playtest
