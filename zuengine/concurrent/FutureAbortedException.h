#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <exception>

namespace ZuEngine {

/// Fails a request that a newer one has replaced, or that nobody will answer any more. Never reported as unhandled.
class FutureAbortedException : public OperationCanceledException {
public:
    static const std::exception_ptr& Shared() {
        static const auto* shared = new std::exception_ptr(std::make_exception_ptr(FutureAbortedException()));
        return *shared;
    }
};

}  // namespace ZuEngine
