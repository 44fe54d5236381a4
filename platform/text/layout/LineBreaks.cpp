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

/// For each character, whether it is kanji of a run that the kana of its word end, as in 目覚めます or 時代に: such a
/// run is one word. Worked out from the end in one pass, since a run can be long.
std::vector<bool> findKanjiEndedInKana(std::u32string_view paragraph) {
    std::vector<bool> endsInKana(paragraph.size());
    for (std::size_t i = paragraph.size(); i-- > 0;) {
        if (!isKanji(paragraph[i]) || i + 1 == paragraph.size())
            continue;
        const char32_t next = paragraph[i + 1];
        endsInKana[i] = isKanji(next) ? endsInKana[i + 1] : isHiragana(next);
    }
    return endsInKana;
}

/// What a break is judged by: the two characters before it, the two after it, and what is known of the word.
struct BreakPlace {
    char32_t earlier;  // the one before `before`, or nothing
    char32_t before;
    char32_t after;
    char32_t next;          // the one after `after`, or nothing
    bool inLink;            // the word so far holds "://"
    bool kanjiEndedInKana;  // `after` is kanji of a run that kana end
};

/// Japanese is read in phrases: a word with the kana that end it and the particles after it. A line breaks between
/// phrases, so never before hiragana but after a full stop or comma, nor inside a word of katakana, nor between the
/// kanji of a word that kana end. Chinese has no kana, and breaks between any two characters still.
bool keepsJapanesePhrase(const BreakPlace& place) {
    const char32_t before = place.before;
    const char32_t after = place.after;
    if (isHiragana(after))
        return !isAmong(before, U"、。！？!?") && !(isHiragana(before) && isPrefix(after, place.next));
    if (isPrefix(before, after))
        return true;
    if (isKanji(before) && isKanji(after))
        return place.kanjiEndedInKana;
    return isKatakana(before) && isKatakana(after);
}

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// A link is written in plain ASCII, so it ends at a space and at the first letter or sign of any other script, as the
/// Chinese or Japanese words that follow it with no space between.
bool isLinkCharacter(char32_t c) {
    return c > U' ' && c < 0x7F;
}

/// A link has no spaces, and is cut into lines after a slash or a question mark that leads on to a word, though not
/// after the two slashes of "https://". Outside a link, "km/h" and "1/3" stay whole.
bool breaksLink(const BreakPlace& place) {
    if (!place.inLink || !isLatinLetter(place.after))
        return false;
    return place.before == U'?' || (place.before == U'/' && place.earlier != U'/' && place.earlier != U':');
}

bool allowsBreak(const BreakPlace& place) {
    const char32_t before = place.before;
    const char32_t after = place.after;
    if (isBreakingSpace(after))
        return false;
    if (breaksLink(place))
        return true;
    // The French space before "!" or "?" does not part it from its word; one before ".5" does.
    if (isBreakingSpace(before))
        return !isAmong(after, U"!?:;»");
    if (isAmong(before, U"-‐–—"))
        return !isDigit(after) && !isAmong(after, neverFirst);
    if (isChineseOrJapanese(before) || isChineseOrJapanese(after))
        return !isAmong(after, neverFirst) && !isAmong(before, neverLast) && !keepsJapanesePhrase(place);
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
    const std::vector<bool> kanjiEndedInKana = findKanjiEndedInKana(paragraph);
    bool inLink = false;
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        const char32_t before = paragraph[i - 1];
        if (!isLinkCharacter(before))
            inLink = false;
        else if (before == U'/' && i >= 3 && paragraph.substr(i - 3, 3) == U"://")
            inLink = true;
        breaks[i] = allowsBreak({.earlier = i > 1 ? paragraph[i - 2] : U'\0',
                                 .before = before,
                                 .after = paragraph[i],
                                 .next = i + 1 < paragraph.size() ? paragraph[i + 1] : U'\0',
                                 .inLink = inLink,
                                 .kanjiEndedInKana = kanjiEndedInKana[i]});
    }
    addThaiWordBreaks(paragraph, breaks);
    return breaks;
}

}  // namespace Platform
