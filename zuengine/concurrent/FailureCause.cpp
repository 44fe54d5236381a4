/*
 * Makes the stored exception_ptr from a message, or finds it in the exception being handled.
 */
#include "zuengine/concurrent/FailureCause.h"

#include "zuengine/foundation/core/Exceptions.h"

namespace ZuEngine {

FailureCause::FailureCause(std::string message) : failure(std::make_exception_ptr(Exception(std::move(message)))) {}

std::exception_ptr FailureCause::ifBeingHandled(const std::exception& exception) {
    const std::exception_ptr current = std::current_exception();
    // Compares addresses: a copy of the caught exception gives null.
    return exceptionAs<std::exception>(current) == &exception ? current : nullptr;
}

}  // namespace ZuEngine
