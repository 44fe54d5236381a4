/*
 * Turns failures into text for callers and logs. Messages are fetched when they are read, through
 * the virtual message(), and describe follows the inner failures recursively to list the whole
 * chain of causes.
 */
#include "zuengine/foundation/core/Exceptions.h"

#include <boost/core/demangle.hpp>

namespace ZuEngine {

Exception::Exception(std::string message, std::exception_ptr inner)
    : text(std::move(message)), inner(std::move(inner)) {}

const char* Exception::what() const noexcept {
    try {
        // Replaced only when the message has changed, so a pointer from an earlier call stays
        // valid while the text is the same.
        if (std::string current = message(); current != lastMessage)
            lastMessage = std::move(current);
        return lastMessage.c_str();
    } catch (...) {
        // message() may throw, for instance when it allocates, but what() must not; the stored
        // text needs no new memory.
        return text.c_str();
    }
}

// The base is initialised before the member, so front() is read before the vector is moved from.
// The first failure also serves as the inner exception.
AggregateException::AggregateException(std::vector<std::exception_ptr> failures, std::string message)
    : Exception(std::move(message), failures.empty() ? nullptr : failures.front()), failures(std::move(failures)) {}

std::string messageOf(const std::exception_ptr& failure) {
    // Must come before the std::exception test, which would match an Exception too.
    if (const auto* own = exceptionAs<Exception>(failure))
        return own->message();
    if (const auto* standard = exceptionAs<std::exception>(failure))
        return standard->what();
    return failure ? "Unknown failure" : "";
}

std::string describe(const std::exception_ptr& failure) {
    const auto* standard = exceptionAs<std::exception>(failure);
    if (!standard)
        return messageOf(failure);

    std::string text = typeName(typeid(*standard)) + ": " + messageOf(failure);
    // Tested before Exception, its base, whose single inner exception would show just the first
    // failure.
    if (const auto* aggregate = dynamic_cast<const AggregateException*>(standard)) {
        for (const auto& inner : aggregate->innerExceptions())
            text += "\n  caused by " + describe(inner);
    } else if (const auto* own = dynamic_cast<const Exception*>(standard); own && own->innerException()) {
        text += "\n  caused by " + describe(own->innerException());
    }
    return text;
}

std::string typeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    for (char letter : boost::core::demangle(type.name())) {
        // Counting "<" before the test and ">" after it drops both brackets along with their
        // content. "A::B<C::D>" becomes "A::B", then "B". Without a colon, rfind gives npos, and
        // adding 1 wraps to 0, which keeps the whole name.
        depth += letter == '<';
        if (depth == 0)
            name += letter;
        depth -= letter == '>';
    }
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ZuEngine
