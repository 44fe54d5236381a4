#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <utility>

namespace ZuEngine {

/// The argument of everything that fails a result: a caught failure, an exception object, or the message of a plain
/// Exception.
class FailureCause {
public:
    FailureCause(std::exception_ptr failure) : failure(std::move(failure)) {}
    FailureCause(std::string message);
    FailureCause(const char* message) : FailureCause(std::string(message)) {}

    template <std::derived_from<std::exception> E>
    FailureCause(const E& exception) : failure(ifBeingHandled(exception)) {
        if (!failure)
            failure = std::make_exception_ptr(exception);
    }

    const std::exception_ptr& get() const { return failure; }

private:
    /// An exception caught by a base type is passed on itself: a copy would lose its kind.
    static std::exception_ptr ifBeingHandled(const std::exception& exception);

    std::exception_ptr failure;
};

}  // namespace ZuEngine
