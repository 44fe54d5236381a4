/*
 * Represents a length of time as one signed 64-bit tick count, from which components, totals and
 * comparisons are computed on demand. Sums and the component constructors work in 128 bits,
 * conversions from fractional units in long double; both go through narrow, which throws before a
 * value outside 64 bits is stored. fromTicks takes any count unchecked, since each 64-bit value is
 * a valid duration.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ZuEngine {

/// A signed duration in ticks of 100 ns. Whatever would not fit throws OverflowException.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The parts may exceed their usual ranges or differ in sign, as only their sum counts: 0 hours
    // and 90 minutes make one and a half hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : count(narrow(Wide{days} * ticksPerDay + Wide{hours} * ticksPerHour + Wide{minutes} * ticksPerMinute +
                       Wide{seconds} * ticksPerSecond)) {}

    static constexpr TimeSpan fromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.count = ticks;
        return span;
    }
    /// These round to the nearest tick.
    static constexpr TimeSpan fromMilliseconds(double amount) { return fromUnits(amount, ticksPerMillisecond); }
    static constexpr TimeSpan fromSeconds(double amount) { return fromUnits(amount, ticksPerSecond); }
    static constexpr TimeSpan fromMinutes(double amount) { return fromUnits(amount, ticksPerMinute); }
    static constexpr TimeSpan fromHours(double amount) { return fromUnits(amount, ticksPerHour); }
    static constexpr TimeSpan fromDays(double amount) { return fromUnits(amount, ticksPerDay); }

    static constexpr TimeSpan zero() { return {}; }
    static constexpr TimeSpan minValue() { return fromTicks(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan maxValue() { return fromTicks(std::numeric_limits<std::int64_t>::max()); }

    constexpr std::int64_t ticks() const { return count; }

    /// The components, as a timer shows them. All have the duration's sign.
    constexpr int days() const { return static_cast<int>(count / ticksPerDay); }
    // Division truncates toward zero and the remainder keeps the sign, so -90 minutes reads as -1
    // hours and -30 minutes.
    constexpr int hours() const { return static_cast<int>(count / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(count / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(count / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(count / ticksPerMillisecond % 1000); }

    /// The whole duration in one unit, with its fraction.
    constexpr double totalDays() const { return static_cast<double>(count) / ticksPerDay; }
    // Unlike hours(), this covers the whole duration: 90 minutes give 1.5. A double holds tick
    // counts exactly only up to 2^53, about 28 years, so compare long spans by ticks.
    constexpr double totalHours() const { return static_cast<double>(count) / ticksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(count) / ticksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(count) / ticksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(count) / ticksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return fromTicks(narrow(Wide{count} + other.count)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return fromTicks(narrow(Wide{count} - other.count)); }
    // Throws for minValue(), whose positive counterpart is one tick above maxValue(); abs() does
    // too.
    constexpr TimeSpan operator-() const { return zero() - *this; }
    // The count serves as the unit here, so the product is rounded and range-checked like the
    // conversions: 3 ticks times 0.5 give 2.
    constexpr TimeSpan operator*(double factor) const { return fromUnits(factor, count); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr TimeSpan abs() const { return count < 0 ? -*this : *this; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    std::size_t hash() const { return static_cast<std::size_t>(count); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string toString() const;
    /// Reads that form; the fraction may be shorter. `parse` throws FormatException.
    static TimeSpan parse(std::string_view text);
    static std::optional<TimeSpan> tryParse(std::string_view text);

private:
    using Wide = __int128_t;

    // Not constexpr, so a constant expression that overflows is rejected by the compiler instead
    // of throwing at run time.
    [[noreturn]] static void failOverflow();

    template <class Number>
    static constexpr std::int64_t narrow(Number ticks) {
        // The condition is negated so that NaN, for which both comparisons are false, also fails.
        // The check must come before the cast, which is undefined for a floating-point value out
        // of range.
        if (!(ticks >= minValue().count && ticks <= maxValue().count))
            failOverflow();
        return static_cast<std::int64_t>(ticks);
    }

    /// In long double, whose 64 bits hold every tick count exactly.
    static constexpr TimeSpan fromUnits(long double amount, std::int64_t unit) {
        // The cast in narrow cuts off the fraction; doubling that fraction and truncating again
        // gives -1, 0 or 1, so halves round away from zero. For -2.5 ticks, whole is -2, the rest
        // -0.5 doubles to -1, and the result is -3.
        const long double exact = amount * unit;
        const std::int64_t whole = narrow(exact);
        return fromTicks(whole + static_cast<int>(2 * (exact - whole)));
    }

    std::int64_t count = 0;
};

}  // namespace ZuEngine
