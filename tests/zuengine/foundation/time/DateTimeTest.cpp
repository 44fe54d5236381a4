/*
 * Pins down the texts, limits and calendar arithmetic of the time types, the bounds of local days,
 * and the replaceable clock. Most tests run a table of cases through one check. The local-day test
 * changes the TZ environment variable and the clock test changes static settings, so both put the
 * former state back before they end.
 */
#include "zuengine/foundation/time/DateTime.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace ZuEngine {
namespace {

TEST(TimeSpan, TextsRoundTrip) {
    // The second span is 1 h, 2 min and 5.5 s, that is 3600 + 120 + 5.5 = 3725.5 seconds. The
    // magnitude of minValue is one tick more than maxValue can hold, so parsing cannot build the
    // positive span first and negate it.
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan::fromDays(1), "1.00:00:00"},
                                                      {TimeSpan::fromSeconds(-3725.5), "-01:02:05.5000000"},
                                                      {TimeSpan::fromSeconds(0.3), "00:00:00.3000000"},
                                                      {TimeSpan::minValue(), "-10675199.02:48:05.4775808"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.toString(), text);
        EXPECT_EQ(TimeSpan::parse(text), span);
    }
    // Hours stop at 23 because whole days have their own part. The last text is well formed but
    // exceeds the range of about 10.7 million days, and that too must surface as a
    // FormatException.
    for (const char* broken : {"", "24:00:00", "00:60:00", "00:00:00.", "00:00:00x", "99999999.00:00:00"})
        EXPECT_THROW(TimeSpan::parse(broken), FormatException) << broken;
}

TEST(TimeSpan, RefusesToOverflow) {
    EXPECT_THROW(TimeSpan::maxValue() + TimeSpan::fromTicks(1), OverflowException);
    // With ticks of 100 ns this would be 1e19 ticks, beyond the 64-bit limit of about 9.2e18.
    EXPECT_THROW(TimeSpan::fromSeconds(1e12), OverflowException);
    EXPECT_THROW(TimeSpan::fromSeconds(NAN), OverflowException);
}

TEST(DateTime, FollowsTheCalendarOverItsWholeRange) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::minValue());
    EXPECT_EQ(DateTime::maxValue().toString(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(DateTime(2021, 1, 1).ticks(), 637'450'560'000'000'000);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(1'609'459'200'500).toString(), "2021-01-01T00:00:00.5+00:00");
    EXPECT_EQ(DateTime(2021, 1, 3).dayOfWeek(), DayOfWeek::Sunday);
    // A day that the target month lacks is cut back to the month's last day, while the time of day
    // stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 9).addMonths(1), DateTime(2024, 2, 29, 9));
    EXPECT_EQ(DateTime(2024, 1, 31).addMonths(-2), DateTime(2023, 11, 30));

    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().addSeconds(-1), ArgumentOutOfRangeException);
    // The conversion to ticks would itself overflow for this number, so the range has to be
    // checked before multiplying.
    EXPECT_THROW(DateTime::fromUnixMilliseconds(INT64_MAX), ArgumentOutOfRangeException);
}

// The offset is subtracted to reach UTC: 08:00 at +08:00 is midnight, and 20:30 at -03:30 is
// midnight of the following day. The last broken text would land an hour before the smallest date.
TEST(DateTime, ParsesOffsets) {
    for (const char* text :
         {"2021-01-01", "2021-01-01T00:00:00Z", "2021-01-01T08:00:00+08:00", "2020-12-31 20:30:00.0-0330"})
        EXPECT_EQ(DateTime::parse(text), DateTime(2021, 1, 1)) << text;
    for (const char* broken : {"", "2021-13-01", "2021-01-01T24:00:00", "0001-01-01T00:00:00+01:00"})
        EXPECT_THROW(DateTime::parse(broken), FormatException) << broken;
}

TEST(DateTime, LocalDaysSurviveChangesOfTheClocks) {
    struct Case {
        const char* zone;
        DateTime moment, start, end;
    };
    const char* central = "AAA-1BBB,M3.5.0,M10.5.0/3";
    const char* changesAtMidnight = "AAA3BBB,M3.5.0/0,M10.5.0/0";
    // POSIX zones count westwards, so "AAA-8" is eight hours ahead of UTC. The end is the next
    // local midnight, which makes the days of change 23 or 25 hours long. In the fourth case
    // midnight itself is skipped and the day begins at 01:00 local, 03:00 UTC. In the last the
    // clocks fall back to 23:00, so 02:30 UTC still belongs to 30 October.
    const Case cases[] = {
        {"AAA-8", {2021, 1, 1, 17}, {2021, 1, 1, 16}, {2021, 1, 2, 16}},
        {central, {2021, 3, 28, 12}, {2021, 3, 27, 23}, {2021, 3, 28, 22}},
        {central, {2021, 10, 31, 12}, {2021, 10, 30, 22}, {2021, 10, 31, 23}},
        {changesAtMidnight, {2021, 3, 28, 12}, {2021, 3, 28, 3}, {2021, 3, 29, 2}},
        {changesAtMidnight, {2021, 10, 31, 2, 30}, {2021, 10, 30, 2}, {2021, 10, 31, 3}},
    };
    const char* const before = std::getenv("TZ");
    // The text is copied because a later setenv may invalidate the pointer from getenv.
    const std::optional<std::string> zoneBefore = before ? std::optional<std::string>(before) : std::nullopt;
    for (const auto& [zone, moment, start, end] : cases) {
        setenv("TZ", zone, true);
        EXPECT_EQ(moment.localStartOfDay().toString(), start.toString()) << zone;
        EXPECT_EQ(moment.localEndOfDay().toString(), end.toString()) << zone;
    }
    if (zoneBefore)
        setenv("TZ", zoneBefore->c_str(), true);
    else
        unsetenv("TZ");
}

TEST(Clock, CanBeReplacedAndRestored) {
    Clock::setSource([] { return DateTime(1999, 1, 1); });
    Clock::setTimeZone([](DateTime) { return TimeSpan(5, 30, 0); });
    EXPECT_EQ(Clock::utcNow().localReading().toShortTimeString(), "05:30");
    // An empty function brings the system's own source back; without this, later users of the
    // clock in this process would still see 1999.
    Clock::setSource({});
    Clock::setTimeZone({});
    EXPECT_NEAR(Clock::utcNow().toUnixSeconds(), std::time(nullptr), 5);
}

}  // namespace
}  // namespace ZuEngine
