#pragma once

#include "zuengine/foundation/time/TimeSpan.h"

#include <string>

namespace ZuStage {

enum class TimeUnit { Days, Hours, Minutes, Seconds, Milliseconds };

/// Writes a duration in its largest units, such as "3h 5m", in the words of the current language.
namespace TimeUnitFormatter {

/// What follows a number of that unit. Valid until the language changes.
const std::string& getLocalized(TimeUnit unit);

/// Leading units that are zero are skipped, but never the smallest.
std::string buildLargest(ZuEngine::TimeSpan span, int targetUnits, TimeUnit smallestUnit);
/// Appends the same to a text.
void buildLargestNonAlloc(std::string& text, ZuEngine::TimeSpan span, int targetUnits, TimeUnit smallestUnit);

}  // namespace TimeUnitFormatter
}  // namespace ZuStage
