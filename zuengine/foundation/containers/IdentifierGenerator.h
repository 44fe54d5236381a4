#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace ZuEngine {

/// Counts out identifiers from 1. The count wraps around, so an owner checks each one against those it already uses.
class IdentifierGenerator {
public:
    /// Stands for no identifier and is never handed out.
    static constexpr std::uint64_t Empty = 0;

    std::uint64_t generate() {
        const std::scoped_lock lock(mutex);
        if (++counter == Empty)
            ++counter;
        return counter;
    }

    /// Makes an identifier known that is in use already, such as one from a save.
    void updateCounter(std::uint64_t current) {
        const std::scoped_lock lock(mutex);
        counter = std::max(counter, current);
    }

    void reset() {
        const std::scoped_lock lock(mutex);
        counter = Empty;
    }

private:
    std::mutex mutex;
    std::uint64_t counter = Empty;
};

}  // namespace ZuEngine
