#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <exception>
#include <string>
#include <vector>

namespace ZuEngine {

/// Thrown by a fire, once every handler has run, when any of them failed.
class EventFireException : public AggregateException {
public:
    explicit EventFireException(std::vector<std::exception_ptr> exceptions);

    const std::vector<std::exception_ptr>& exceptions() const { return innerExceptions(); }

    std::string toString() const;
};

}  // namespace ZuEngine
