/*
 * Converts durations to text and back. Writing puts the components together; reading runs a
 * TimeScanner over the text and asks only after the last field whether everything matched.
 */
#include "zuengine/foundation/time/TimeSpan.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/time/TimeScanner.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ZuEngine {

std::string TimeSpan::toString() const {
    std::string text = count < 0 ? "-" : "";
    if (days() != 0)
        text += fmt::format("{}.", std::abs(days()));
    // The sign is already written, so each component loses its own: -36 hours gives "-1.12:00:00".
    // The count itself is never negated, as its minimum has no positive counterpart.
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(hours()), std::abs(minutes()), std::abs(seconds()));
    if (const std::int64_t fraction = count % ticksPerSecond)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan TimeSpan::parse(std::string_view text) {
    if (const auto span = tryParse(text))
        return *span;
    throw FormatException(fmt::format("\"{}\" is not a duration.", text));
}

std::optional<TimeSpan> TimeSpan::tryParse(std::string_view text) {
    TimeScanner scanner(text);
    const int sign = scanner.accept('-') ? -1 : 1;
    int days = 0;
    int hours = scanner.number(1, 8);
    // A dot shows that the first number was days: in "1.02:03:04" the 1 moves to days and 2
    // becomes the hours.
    if (scanner.accept('.'))
        days = std::exchange(hours, scanner.number(1, 2));
    // Eight digits of days can exceed 64 bits, so the sum is wide and the cast below tells whether
    // it fits.
    const Wide ticks = sign * (Wide{days} * ticksPerDay + Wide{hours} * ticksPerHour + scanner.minutesAndSeconds());
    if (!scanner.matchedAll() || hours > 23 || ticks != static_cast<std::int64_t>(ticks))
        return std::nullopt;
    return fromTicks(static_cast<std::int64_t>(ticks));
}

void TimeSpan::failOverflow() {
    throw OverflowException("The duration is too long.");
}

}  // namespace ZuEngine
