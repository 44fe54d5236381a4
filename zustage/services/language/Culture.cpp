/*
 * Turns a date or time into the short text of a language's culture. A lookup goes from a language
 * to its suffix, from that to a tag, and from the tag to a row of a constexpr table, so the
 * references handed out stay valid for the whole run. The row's pattern is then expanded by one
 * routine, which takes each run of equal letters as one field and the run's length as its minimum
 * width.
 */
#include "zustage/services/language/Culture.h"

#include "zustage/services/language/LanguageManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace ZuStage {

namespace {

struct Entry {
    std::string_view tag;
    Culture culture;
};

// The usual culture of each language's players; Arabic is written with the Gregorian calendar and Western digits,
// which its players everywhere read, and Thai with the Buddhist era that Thailand's calendar counts.
constexpr std::array cultures{
    Entry{"en", {"M/d/yyyy", "h:mm tt", "AM", "PM"}},
    Entry{"zh-Hant", {"yyyy/M/d", "tt hh:mm", "上午", "下午"}},
    Entry{"zh-Hans", {"yyyy/M/d", "H:mm"}},
    Entry{"ja", {"yyyy/MM/dd", "H:mm"}},
    Entry{"ko", {"yyyy-MM-dd", "tt h:mm", "오전", "오후"}},
    Entry{"it", {"dd/MM/yyyy", "HH:mm"}},
    Entry{"de", {"dd.MM.yyyy", "HH:mm"}},
    Entry{"fr", {"dd/MM/yyyy", "HH:mm"}},
    Entry{"pt", {"dd/MM/yyyy", "HH:mm"}},
    Entry{"es", {"dd/MM/yyyy", "H:mm"}},
    Entry{"ar", {"dd/MM/yyyy", "hh:mm tt", "ص", "م"}},
    Entry{"th", {"d/M/yyyy", "H:mm", {}, {}, 543}},
    Entry{"ms", {"dd/MM/yyyy", "h:mm tt", "PG", "PTG"}},
    Entry{"ru", {"dd.MM.yyyy", "H:mm"}},
    Entry{"id", {"dd/MM/yyyy", "HH.mm"}},
};

/// A number at least `width` digits wide.
void put(std::string& text, int number, std::size_t width) {
    // The inner braces take the width from the second argument: 7 at width 2 gives "07", while
    // 2026 at width 1 is still written in full.
    fmt::format_to(std::back_inserter(text), "{:0{}}", number, width);
}

}  // namespace

const Culture& Culture::of(std::string_view tag) {
    // Tags must match exactly, case included: "zh" finds neither Chinese row and falls back to the
    // first one. English therefore has to stay at the front of the table.
    const auto found = std::ranges::find(cultures, tag, &Entry::tag);
    return (found == cultures.end() ? cultures.front() : *found).culture;
}

const Culture& Culture::of(const ZuLanguage& language) {
    std::string_view tag = language.suffix;
    if (tag.starts_with('_'))
        tag.remove_prefix(1);
    return of(tag);
}

const Culture& Culture::current() {
    const ZuLanguage* language = LanguageManager::instance().currentLanguage();
    return language ? of(*language) : cultures.front().culture;
}

std::string Culture::shortDate(ZuEngine::DateTime reading) const {
    return format(datePattern, reading);
}

std::string Culture::shortTime(ZuEngine::DateTime reading) const {
    return format(timePattern, reading);
}

std::string Culture::format(std::string_view pattern, ZuEngine::DateTime reading) const {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        // When the run reaches the end of the pattern the search gives npos, which the minimum
        // cuts to the pattern's size. In "dd.MM.yyyy" the runs are 2, 1, 2, 1 and 4 long.
        const std::size_t run = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
        at += run;
        switch (letter) {
        // With Thai's 543 the year 2026 is written as 2569.
        case 'y': put(text, reading.year() + eraYears, run); break;
        case 'M': put(text, reading.month(), run); break;
        case 'd': put(text, reading.day(), run); break;
        case 'H': put(text, reading.hour(), run); break;
        // Maps 0–23 to 12, 1–11, 12, 1–11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 %
        // 12 + 1 = 1.
        case 'h': put(text, (reading.hour() + 11) % 12 + 1, run); break;
        case 'm': put(text, reading.minute(), run); break;
        case 't': text += reading.hour() < 12 ? am : pm; break;
        default: text.append(run, letter);
        }
    }
    return text;
}

}  // namespace ZuStage
