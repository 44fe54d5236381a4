#pragma once

#include "zuengine/foundation/time/DateTime.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <functional>

/// The one source of the device's wall clock and time zone, so that tests and replays can put their own in place.
/// Any thread may read it; replace the sources only while no other thread does.
namespace ZuEngine::Clock {

using Source = std::function<DateTime()>;
/// Gives how far local time is ahead of UTC at a moment.
using TimeZone = std::function<TimeSpan(DateTime)>;

/// The player can set this clock, so it may jump either way.
DateTime utcNow();
TimeSpan utcOffsetAt(DateTime moment);

/// An empty function returns to the system's clock or zone.
void setSource(Source source);
void setTimeZone(TimeZone zone);

}  // namespace ZuEngine::Clock
