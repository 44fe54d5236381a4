/*
 * Writes a span as numbers followed by localized unit separators, from its largest unit down. The
 * separators are looked up together on first use and dropped before the language changes, so the
 * next call reads them anew.
 */
#include "zustage/ui/text/timers/TimeUnitFormatter.h"

#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/services/language/LanguageManager.h"

#include <array>
#include <vector>

using namespace ZuEngine;

namespace ZuStage {
namespace {

// In the order of TimeUnit, whose value is the index into the cached list.
constexpr std::array separatorKeys{"timeFormatter_daySeparator", "timeFormatter_hourSeparator",
                                   "timeFormatter_minuteSeparator", "timeFormatter_secondSeparator",
                                   "timeFormatter_millisecondSeparator"};

struct SeparatorCache {
    std::vector<std::string> separators;
    // The callback holds the address of this cache, which therefore must not be copied or moved.
    Registration languageReg = LanguageManager::instance().registerPreLanguageChange([this] { separators.clear(); });
};

}  // namespace

const std::string& TimeUnitFormatter::getLocalized(TimeUnit unit) {
    static auto& cache = *new SeparatorCache;
    if (cache.separators.empty())
        for (const char* key : separatorKeys)
            cache.separators.push_back(LocalizationKey(key).toString());
    return cache.separators.at(static_cast<std::size_t>(unit));
}

std::string TimeUnitFormatter::buildLargest(TimeSpan span, int targetUnits, TimeUnit smallestUnit) {
    std::string text;
    buildLargestNonAlloc(text, span, targetUnits, smallestUnit);
    return text;
}

void TimeUnitFormatter::buildLargestNonAlloc(std::string& text, TimeSpan span, int targetUnits, TimeUnit smallestUnit) {
    const std::array amounts{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()};
    const int smallest = static_cast<int>(smallestUnit);
    // Once a unit is written, the following ones are written even if zero. With two units, 1 day,
    // 0 hours and 5 minutes give 1 day and 0 hours, and the minutes are cut off, not rounded. With
    // minutes as the smallest unit, 40 seconds give 0 minutes.
    for (int unit = 0, written = 0; unit <= smallest && written < targetUnits; ++unit)
        if (written > 0 || unit == smallest || amounts.at(unit) > 0) {
            text += formatNumber(amounts.at(unit));
            text += getLocalized(static_cast<TimeUnit>(unit));
            ++written;
        }
}

}  // namespace ZuStage
