/*
 * Keeps a running mean over a bounded queue: until the window is full each value widens the mean,
 * afterwards it displaces the oldest one.
 */
#include "zuengine/foundation/containers/MovingAverage.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuEngine {

MovingAverage::MovingAverage(int windowSize) : windowSize(windowSize) {
    if (windowSize < 0)
        throw ArgumentOutOfRangeException("windowSize");
}

void MovingAverage::add(float data) {
    if (windowSize == 0)
        throw InvalidOperationException("The window has no room for any value.");

    const auto held = static_cast<float>(items.size());
    if (std::ssize(items) == windowSize) {
        // With 2, 4 and 6 held, adding 8 gives 8/3 + (4 - 2/3) = 6. The oldest value has to be
        // read before it is popped.
        currentAverage = data / held + (currentAverage - items.front() / held);
        items.pop_front();
    } else {
        currentAverage = (currentAverage * held + data) / (held + 1);
    }
    items.push_back(data);
}

void MovingAverage::clear() {
    items.clear();
    currentAverage = 0;
}

}  // namespace ZuEngine
