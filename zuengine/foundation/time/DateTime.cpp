/*
 * Converts between calendar dates, Unix times, text and a single count of UTC ticks that starts
 * with year 1. Calendar fields are not stored but worked out from the count at each call.
 * Arithmetic and Unix input are widened to 128 bits and throw when out of range, whereas local
 * readings are clamped. The local-day methods ask Clock for the offset, so their answers follow
 * the zone in force at the time of the call.
 */
#include "zuengine/foundation/time/DateTime.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/foundation/time/TimeScanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace ZuEngine {
namespace {

namespace chrono = std::chrono;
using Wide = __int128_t;

constexpr std::int64_t ticksPerDay = TimeSpan::ticksPerDay;
constexpr std::int64_t epochTicks = DateTime::unixEpoch().ticks();

// Takes the wide type so that a sum or product can be tested before it is narrowed; in 64 bits it
// could already have overflowed.
bool isInRange(Wide ticks) {
    return ticks >= 0 && ticks <= DateTime::maxValue().ticks();
}

std::int64_t checked(Wide ticks) {
    if (!isInRange(ticks))
        throw ArgumentOutOfRangeException("The moment lies outside the years 1 to 9999.");
    return static_cast<std::int64_t>(ticks);
}

DateTime clamped(std::int64_t ticks) {
    return DateTime::fromTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::maxValue().ticks()));
}

chrono::year_month_day calendarDay(std::int64_t ticks) {
    // Both counts are cut to whole days before subtracting. Noon on 1969-12-31 thus gives day -1,
    // while dividing the difference, half a day below zero, would truncate to day 0.
    return chrono::sys_days(chrono::days(ticks / ticksPerDay - epochTicks / ticksPerDay));
}

std::optional<std::int64_t> ticksOfDate(int year, int month, int day) {
    // Tested before the chrono types are built, as they hold only a limited range of values. What
    // passes here can still be no date, such as 30 February, which ok() rejects.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return chrono::sys_days(date).time_since_epoch().count() * ticksPerDay + epochTicks;
}

/// The first moment at which a local wall clock reads this midnight or later: a change of the clocks may skip
/// midnight or repeat it.
DateTime whenLocalDayBegins(std::int64_t midnight) {
    const auto byOffsetAt = [&](std::int64_t ticks) {
        return clamped(midnight - Clock::utcOffsetAt(clamped(ticks)).ticks());
    };
    // The offsets a day before and a day after cover a change near midnight; without one, both
    // candidates are equal. If clocks go from offset 0 to +1 hour at midnight, the candidates are
    // 23:00 and 00:00 UTC. The first still reads 23:00, so the second is taken, which reads 01:00.
    const DateTime byEarlierOffset = byOffsetAt(midnight - ticksPerDay);
    const DateTime byLaterOffset = byOffsetAt(midnight + ticksPerDay);
    // minmax returns references, so both candidates need to be named variables; temporaries would
    // be gone by the next line.
    const auto [first, second] = std::minmax(byEarlierOffset, byLaterOffset);
    return first.localReading().ticks() >= midnight ? first : second;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto midnight = ticksOfDate(year, month, day);
    if (!midnight || std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59)
        throw ArgumentOutOfRangeException("There is no such date or time of day.");
    count = *midnight + TimeSpan(hour, minute, second).ticks();
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    return DateTime(checked(ticks));
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
    return DateTime(checked(Wide{seconds} * TimeSpan::ticksPerSecond + epochTicks));
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(checked(Wide{milliseconds} * TimeSpan::ticksPerMillisecond + epochTicks));
}

std::int64_t DateTime::toUnixSeconds() const {
    // Each side is divided before subtracting, so half a second before 1970 gives -1 and not 0.
    return count / TimeSpan::ticksPerSecond - epochTicks / TimeSpan::ticksPerSecond;
}

std::int64_t DateTime::toUnixMilliseconds() const {
    return count / TimeSpan::ticksPerMillisecond - epochTicks / TimeSpan::ticksPerMillisecond;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(count).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(count).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(count).day()));
}

DayOfWeek DateTime::dayOfWeek() const {
    // c_encoding numbers the days from Sunday as 0, and the cast passes that number on unchanged.
    return static_cast<DayOfWeek>(chrono::weekday(calendarDay(count)).c_encoding());
}

DateTime DateTime::localStartOfDay() const {
    return whenLocalDayBegins(localReading().date().count);
}

DateTime DateTime::localEndOfDay() const {
    // The day is added to the local midnight, not to the moment the day began, so days of 23 or 25
    // hours end correctly. The result is the first moment of the next day.
    return whenLocalDayBegins(localReading().date().count + ticksPerDay);
}

// The result holds wall-clock ticks in place of UTC ones, so it is good for reading fields but not
// for asking Clock about an offset.
DateTime DateTime::localReading() const {
    return clamped(count + Clock::utcOffsetAt(*this).ticks());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(checked(Wide{count} + span.ticks()));
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(checked(Wide{count} - span.ticks()));
}

DateTime DateTime::addMonths(int months) const {
    // Months are counted from zero: January 2024 plus one is 24289, which splits into year 2024
    // and remainder 1, February. A result before year 1 or after 9999 makes the constructor below
    // throw.
    const std::int64_t sinceYearZero = std::int64_t{year()} * 12 + month() - 1 + months;
    const DateTime first(static_cast<int>(sinceYearZero / 12), static_cast<int>(sinceYearZero % 12) + 1, 1);
    const auto lastDay = static_cast<unsigned>((chrono::year(first.year()) / first.month() / chrono::last).day());
    // The day is cut to the month's length, so 31 January 2024 plus one month is 29 February.
    return first.addDays(std::min(day(), static_cast<int>(lastDay)) - 1) + timeOfDay();
}

std::string DateTime::toString() const {
    std::string time = timeOfDay().toString();
    // Trailing zeros go only when there is a fraction; otherwise the seconds of 10:20:00 would
    // lose theirs.
    if (count % TimeSpan::ticksPerSecond != 0)
        time.erase(time.find_last_not_of('0') + 1);
    return fmt::format("{}T{}+00:00", toShortDateString(), time);
}

std::string DateTime::toShortDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::string DateTime::toShortTimeString() const {
    return fmt::format("{:02}:{:02}", hour(), minute());
}

DateTime DateTime::parse(std::string_view text) {
    if (const auto moment = tryParse(text))
        return *moment;
    throw FormatException(fmt::format("\"{}\" is not a date and time.", text));
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    TimeScanner scanner(text);
    const int year = scanner.number(4, 4);
    scanner.expect('-');
    const int month = scanner.number(2, 2);
    scanner.expect('-');
    // Year and month are read in statements of their own because the order in which arguments are
    // evaluated is unspecified.
    const auto midnight = ticksOfDate(year, month, scanner.number(2, 2));

    std::int64_t time = 0;
    if (scanner.accept('T') || scanner.accept(' ')) {
        time = scanner.field(24) * TimeSpan::ticksPerHour;
        time += scanner.minutesAndSeconds();
        if (const int sign = scanner.accept('+') ? 1 : scanner.accept('-') ? -1 : 0) {
            // An offset says how far the text is ahead of UTC, so it is subtracted: 12:00+02:00 is
            // 10:00 UTC. The sign applies to the minutes as well. Text without an offset is taken
            // as UTC.
            time -= sign * scanner.field(24) * TimeSpan::ticksPerHour;
            scanner.accept(':');
            time -= sign * scanner.field(60) * TimeSpan::ticksPerMinute;
        } else {
            scanner.accept('Z');
        }
    }
    // Failed reads are caught only here, and midnight is tested before it is used. The range is
    // checked again because an offset can push the moment past either end.
    if (!scanner.matchedAll() || !midnight || !isInRange(*midnight + time))
        return std::nullopt;
    return DateTime(*midnight + time);
}

}  // namespace ZuEngine
