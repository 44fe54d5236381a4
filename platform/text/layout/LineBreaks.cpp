#include "platform/text/layout/LineBreaks.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <string>

namespace Platform {
namespace {

constexpr std::u32string_view neverFirst = U"!%),.:;?]}’”…‥、。〉》」』】〕〗〙々〜ゝゞーヽヾ・"
                                           U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                           U"！％），．：；？］｝～｡｣､\u00A0";
constexpr std::u32string_view neverLast = U"$([{£¥‘“〈《「『【〔〖〘（［｛＄￥｢\u00A0\uFFFC";

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool isThai(char32_t c) {
    return c >= 0x0E01 && c <= 0x0E5B;
}

bool isChineseOrJapanese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool isKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

/// The honorific prefix goes with the word after it, not with the kana before it.
bool isPrefix(char32_t c, char32_t next) {
    return (c == U'お' || c == U'ご') && isKanji(next);
}

/// A run of kanji that the kana of its word end, as in 目覚めます or 時代に, is one word.
bool endsInKana(std::u32string_view rest) {
    const auto end = std::ranges::find_if_not(rest, isKanji);
    return end != rest.end() && isHiragana(*end);
}

/// Japanese is read in phrases: a word with the kana that end it and the particles after it. A line breaks between
/// phrases, so never before hiragana but after a full stop or comma, nor inside a word of katakana, nor between the
/// kanji of a word that kana end. Chinese has no kana, and breaks between any two characters still.
/// `rest` begins with the character after the break.
bool keepsJapanesePhrase(char32_t before, std::u32string_view rest) {
    const char32_t after = rest[0];
    const char32_t next = rest.size() > 1 ? rest[1] : U'\0';
    if (isHiragana(after))
        return !isAmong(before, U"、。！？!?") && !(isHiragana(before) && isPrefix(after, next));
    if (isPrefix(before, after))
        return true;
    if (isKanji(before) && isKanji(after))
        return endsInKana(rest);
    return isKatakana(before) && isKatakana(after);
}

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// A link has no spaces, and is cut into lines after a slash or a question mark that leads on to a word, though not
/// after the two slashes of "https://", nor inside a fraction such as "1/3".
bool breaksLink(char32_t earlier, char32_t before, char32_t after) {
    if (!isLatinLetter(after))
        return false;
    return before == U'?' || (before == U'/' && earlier != U'/' && earlier != U':');
}

/// `rest` begins with the character after the break; `earlier` is the one before `before`, or nothing.
bool allowsBreak(char32_t earlier, char32_t before, std::u32string_view rest) {
    const char32_t after = rest[0];
    if (isBreakingSpace(after))
        return false;
    if (breaksLink(earlier, before, after))
        return true;
    // The French space before "!" or "?" does not part it from its word; one before ".5" does.
    if (isBreakingSpace(before))
        return !isAmong(after, U"!?:;»");
    if (isAmong(before, U"-‐–—"))
        return !isDigit(after) && !isAmong(after, neverFirst);
    if (isChineseOrJapanese(before) || isChineseOrJapanese(after))
        return !isAmong(after, neverFirst) && !isAmong(before, neverLast) && !keepsJapanesePhrase(before, rest);
    return false;
}

void addThaiWordBreaks(std::u32string_view paragraph, std::vector<bool>& breaks) {
    for (auto start = std::ranges::find_if(paragraph, isThai); start != paragraph.end();) {
        static ThBrk* const dictionary = th_brk_new(nullptr);
        const auto end = std::find_if_not(start, paragraph.end(), isThai);
        const std::wstring run(start, end);
        std::vector<int> positions(run.size());
        positions.resize(th_brk_wc_find_breaks(dictionary, run.c_str(), positions.data(), positions.size()));
        for (const std::size_t position : positions) {
            if (position > 0 && position < run.size())
                breaks[start - paragraph.begin() + position] = true;
        }
        start = std::find_if(end, paragraph.end(), isThai);
    }
}

}  // namespace

bool isBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u200B' || character == U'\u3000';
}

std::vector<bool> findLineBreaks(std::u32string_view paragraph) {
    std::vector<bool> breaks(paragraph.size());
    for (std::size_t i = 1; i < paragraph.size(); ++i)
        breaks[i] = allowsBreak(i > 1 ? paragraph[i - 2] : U'\0', paragraph[i - 1], paragraph.substr(i));
    addThaiWordBreaks(paragraph, breaks);
    return breaks;
}

}  // namespace Platform
