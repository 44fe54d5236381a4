#pragma once

#include "zuengine/foundation/time/TimeSpan.h"

#include <boost/describe/enum.hpp>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZuEngine {

BOOST_DEFINE_ENUM_CLASS(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A moment: the ticks of 100 ns since 0001-01-01 00:00 UTC, up to the end of the year 9999. It carries no time zone,
/// so any two compare as instants; everything is in UTC unless its name says "local", which means Clock's zone.
/// Whatever would leave the range throws ArgumentOutOfRangeException.
class DateTime {
public:
    /// The minimum, which records use for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime fromTicks(std::int64_t ticks);
    static DateTime fromUnixSeconds(std::int64_t seconds);
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);

    static constexpr DateTime minValue() { return {}; }
    static constexpr DateTime maxValue() { return DateTime(3'652'059 * TimeSpan::ticksPerDay - 1); }
    static constexpr DateTime unixEpoch() { return DateTime(719'162 * TimeSpan::ticksPerDay); }

    constexpr std::int64_t ticks() const { return count; }
    std::int64_t toUnixSeconds() const;
    std::int64_t toUnixMilliseconds() const;

    int year() const;
    int month() const;
    int day() const;
    DayOfWeek dayOfWeek() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    TimeSpan timeOfDay() const { return TimeSpan::fromTicks(count % TimeSpan::ticksPerDay); }
    /// 00:00 of this day.
    DateTime date() const { return *this - timeOfDay(); }

    /// The moment at which this local day began, and at which the next one begins. The two are not 24 hours apart on
    /// the days when the clocks change.
    DateTime localStartOfDay() const;
    DateTime localEndOfDay() const;
    /// This moment shifted so that its parts read what a local wall clock shows. For display, not for comparing.
    DateTime localReading() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::fromTicks(count - other.count); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    DateTime addMilliseconds(double amount) const { return *this + TimeSpan::fromMilliseconds(amount); }
    DateTime addSeconds(double amount) const { return *this + TimeSpan::fromSeconds(amount); }
    DateTime addMinutes(double amount) const { return *this + TimeSpan::fromMinutes(amount); }
    DateTime addHours(double amount) const { return *this + TimeSpan::fromHours(amount); }
    DateTime addDays(double amount) const { return *this + TimeSpan::fromDays(amount); }
    /// A day that the other month lacks becomes its last.
    DateTime addMonths(int months) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    std::size_t hash() const { return static_cast<std::size_t>(count); }

    /// ISO 8601: "2021-01-01T08:00:00+00:00", with the fraction of the second if there is one.
    std::string toString() const;
    /// "2021-01-01" and "08:00".
    std::string toShortDateString() const;
    std::string toShortTimeString() const;

    /// Reads an ISO 8601 date, optionally with a time, optionally with "Z" or an offset; without one it is UTC.
    /// `parse` throws FormatException.
    static DateTime parse(std::string_view text);
    static std::optional<DateTime> tryParse(std::string_view text);

private:
    explicit constexpr DateTime(std::int64_t ticks) : count(ticks) {}

    std::int64_t count = 0;
};

}  // namespace ZuEngine
