/*
 * Reads the system's clock and zone unless a replacement function is set, in which case that
 * function alone answers.
 */
#include "zuengine/foundation/time/Clock.h"

#include <chrono>
#include <ctime>

namespace ZuEngine::Clock {
namespace {

struct Replacements {
    Source source;
    TimeZone zone;
};

Replacements& replacements() {
    // Never destroyed, so code running while the program exits can still ask for the time.
    static auto& instance = *new Replacements;
    return instance;
}

}  // namespace

DateTime utcNow() {
    if (replacements().source)
        return replacements().source();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // Rounds down, so moments before 1970 also go to the earlier tick.
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::unixEpoch() + TimeSpan::fromTicks(sinceEpoch.count());
}

TimeSpan utcOffsetAt(DateTime moment) {
    if (replacements().zone)
        return replacements().zone(moment);
    tzset();  // the player may have changed the zone since the game started
    const std::time_t seconds = moment.toUnixSeconds();
    std::tm local{};
    // The offset is in seconds east of UTC and includes daylight saving; a failed conversion
    // counts as UTC.
    return localtime_r(&seconds, &local) ? TimeSpan(0, 0, static_cast<int>(local.tm_gmtoff)) : TimeSpan::zero();
}

void setSource(Source source) {
    replacements().source = std::move(source);
}

void setTimeZone(TimeZone zone) {
    replacements().zone = std::move(zone);
}

}  // namespace ZuEngine::Clock
