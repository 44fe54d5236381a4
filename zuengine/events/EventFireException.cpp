/*
 * Carries the failures of one fire as an aggregate with a fixed message.
 */
#include "zuengine/events/EventFireException.h"

#include <fmt/format.h>

namespace ZuEngine {

EventFireException::EventFireException(std::vector<std::exception_ptr> exceptions)
    : AggregateException(std::move(exceptions), "One or more handlers of an event failed.") {}

std::string EventFireException::toString() const {
    std::vector<std::string> lines;
    for (const auto& failure : exceptions())
        lines.push_back(describe(failure));
    // Two failures give the heading, then each description from a new line in stored order, with
    // the bracket closing after the last.
    return fmt::format("[EventFireException: exceptions:\n{}]", fmt::join(lines, "\n"));
}

}  // namespace ZuEngine
