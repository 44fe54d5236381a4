/*
 * Turns a span into text by a fixed format or by a parsed pattern. parse() cuts a pattern into
 * literals that hold either a number function or plain text, and formatNonAlloc() appends what
 * each gives for the span, so one parsed pattern serves many spans. The seconds formats write the
 * whole span in seconds, while the formats for the largest units are left to TimeUnitFormatter.
 */
#include "zustage/ui/text/timers/TimerFormatter.h"

#include "zuengine/foundation/core/Text.h"
#include "zustage/ui/text/timers/TimeUnitFormatter.h"

#include <algorithm>
#include <cmath>

using namespace ZuEngine;

namespace ZuStage {
namespace {

struct Token {
    std::string_view letters;
    std::string (*number)(TimeSpan);
};

// Longer tokens come before those that they begin with.
constexpr Token tokens[] = {
    {"DD", [](TimeSpan span) { return formatNumber(span.days(), "D2"); }},
    {"D", [](TimeSpan span) { return formatNumber(span.days()); }},
    {"HHH", [](TimeSpan span) { return formatNumber(std::llround(span.totalHours())); }},
    {"HH", [](TimeSpan span) { return formatNumber(span.hours(), "D2"); }},
    {"H", [](TimeSpan span) { return formatNumber(span.hours()); }},
    {"MM", [](TimeSpan span) { return formatNumber(span.minutes(), "D2"); }},
    {"M", [](TimeSpan span) { return formatNumber(span.minutes()); }},
    {"SS", [](TimeSpan span) { return formatNumber(span.seconds(), "D2"); }},
    {"S", [](TimeSpan span) { return formatNumber(span.seconds()); }},
};

std::string totalSeconds(TimeSpan span, TimerFormat format) {
    constexpr std::string_view patterns[] = {"F1", "F2", "F3"};
    // The last decimal digit of the enum value is the number of decimals. It has to be 0 to 3 for
    // every format that comes here, as a higher one would index past the patterns.
    const int decimals = static_cast<int>(format) % 10;
    // Integer division cuts off the fraction: 59.9 seconds show as 59.
    return decimals == 0 ? formatNumber(span.ticks() / TimeSpan::ticksPerSecond)
                         : formatNumber(span.totalSeconds(), patterns[decimals - 1]);
}

}  // namespace

TimerPattern TimerFormatter::parse(std::string_view pattern) {
    TimerPattern literals;
    while (!pattern.empty()) {
        // The first match wins, and the search starts again after it, so "MMM" is read as "MM" and
        // then "M".
        const auto token = std::ranges::find_if(tokens, [&](const Token& t) { return pattern.starts_with(t.letters); });
        if (token != std::end(tokens)) {
            literals.push_back({token->number, {}});
            pattern.remove_prefix(token->letters.size());
            continue;
        }
        // A backslash makes the next character plain text, even a token letter or another
        // backslash. One at the very end is dropped.
        if (pattern.front() == '\\')
            pattern.remove_prefix(1);
        if (pattern.empty())
            break;
        // Neighbouring plain characters share a literal, and only a number starts a new one:
        // "HH:MM" becomes a number, ":" and a number.
        if (literals.empty() || literals.back().number)
            literals.emplace_back();
        // Goes byte by byte. A multibyte UTF-8 character still comes out whole, since none of its
        // bytes can match a token or the backslash.
        literals.back().str += pattern.front();
        pattern.remove_prefix(1);
    }
    return literals;
}

std::string TimerFormatter::format(TimeSpan span, TimerFormat format, const TimerPattern* pattern) {
    std::string text;
    formatNonAlloc(text, span, format, pattern);
    return text;
}

void TimerFormatter::formatNonAlloc(std::string& text, TimeSpan span, TimerFormat format, const TimerPattern* pattern) {
    using enum TimerFormat;
    switch (format) {
    case SecondsFull:
    case SecondsFrac1:
    case SecondsFrac2:
    case SecondsFrac3: text += totalSeconds(span, format); return;
    case SecondsFullLocalized:
    case SecondsFrac1Localized:
    case SecondsFrac2Localized:
    case SecondsFrac3Localized:
        text += totalSeconds(span, format);
        text += TimeUnitFormatter::getLocalized(TimeUnit::Seconds);
        return;
    case Largest2DayHourMin: return TimeUnitFormatter::buildLargestNonAlloc(text, span, 2, TimeUnit::Minutes);
    case Largest3DayHourMin: return TimeUnitFormatter::buildLargestNonAlloc(text, span, 3, TimeUnit::Minutes);
    case Largest2DayHourMinSec: return TimeUnitFormatter::buildLargestNonAlloc(text, span, 2, TimeUnit::Seconds);
    case Largest3DayHourMinSec: return TimeUnitFormatter::buildLargestNonAlloc(text, span, 3, TimeUnit::Seconds);
    case Custom:
    case Binder:
        // Without a pattern these two formats end in the exception below, with the text unchanged.
        // An empty pattern is valid and appends nothing.
        if (!pattern)
            break;
        for (const TimeLiteral& literal : *pattern)
            text += literal.evaluate(span);
        return;
    }
    throw NotSupportedException(formatText("Unsupported TimerFormat: {0}", format));
}

}  // namespace ZuStage
