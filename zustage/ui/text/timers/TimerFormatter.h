#pragma once

#include "zuengine/foundation/time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

enum class TimerFormat {
    SecondsFull = 0,
    SecondsFrac1 = 1,
    SecondsFrac2 = 2,
    SecondsFrac3 = 3,
    SecondsFullLocalized = 10,
    SecondsFrac1Localized = 11,
    SecondsFrac2Localized = 12,
    SecondsFrac3Localized = 13,
    Custom = 50,  // by a pattern that is the text component's text
    Binder = 51,  // by a pattern that the element writes to "timeFormatter"
    Largest2DayHourMin = 101,
    Largest3DayHourMin = 102,
    Largest2DayHourMinSec = 103,
    Largest3DayHourMinSec = 104,
};
BOOST_DESCRIBE_ENUM(TimerFormat, SecondsFull, SecondsFrac1, SecondsFrac2, SecondsFrac3, SecondsFullLocalized,
                    SecondsFrac1Localized, SecondsFrac2Localized, SecondsFrac3Localized, Custom, Binder,
                    Largest2DayHourMin, Largest3DayHourMin, Largest2DayHourMinSec, Largest3DayHourMinSec)

/// One piece of a timer's pattern: a number taken from the time, or else plain text.
struct TimeLiteral {
    std::string (*number)(ZuEngine::TimeSpan) = nullptr;
    std::string str;

    std::string evaluate(ZuEngine::TimeSpan span) const { return number ? number(span) : str; }
};
using TimerPattern = std::vector<TimeLiteral>;

/// Turns the time that a countdown has left into text.
namespace TimerFormatter {

/// D, H, M and S are days, hours, minutes and seconds, padded to two digits when doubled; HHH is the total of hours,
/// rounded. A backslash makes the next character plain.
TimerPattern parse(std::string_view pattern);

/// Throws NotSupportedException for an unknown format, or for Custom or Binder without a pattern.
std::string format(ZuEngine::TimeSpan span, TimerFormat format, const TimerPattern* pattern = nullptr);
/// Appends the same to a text.
void formatNonAlloc(std::string& text, ZuEngine::TimeSpan span, TimerFormat format,
                    const TimerPattern* pattern = nullptr);

}  // namespace TimerFormatter
}  // namespace ZuStage
