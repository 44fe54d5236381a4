#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace ZuEngine {

/// The root of every failure that the game raises itself. Futures and events carry them as std::exception_ptr.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = "An error has occurred.", std::exception_ptr inner = nullptr);

    /// Virtual so that a failure can put its text together, or translate it, when it is read.
    virtual std::string message() const { return text; }
    const std::exception_ptr& innerException() const { return inner; }

    const char* what() const noexcept final;

private:
    std::string text;
    std::exception_ptr inner;
    mutable std::string lastMessage;  // keeps what()'s pointer alive
};

#define ZU_EXCEPTION(Name, Base, defaultMessage)                                                                       \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        explicit Name(std::string message = defaultMessage, std::exception_ptr inner = nullptr)                        \
            : Base(std::move(message), std::move(inner)) {}                                                            \
    }

ZU_EXCEPTION(ArgumentException, Exception, "An argument is not valid.");
ZU_EXCEPTION(ArgumentNullException, ArgumentException, "A required argument is missing.");
ZU_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "An argument is out of range.");
ZU_EXCEPTION(DuplicateKeyException, ArgumentException, "The key is already present.");
ZU_EXCEPTION(IndexOutOfRangeException, Exception, "The index is out of range.");
ZU_EXCEPTION(KeyNotFoundException, Exception, "The key was not found.");
ZU_EXCEPTION(NullReferenceException, Exception, "The object is absent.");
ZU_EXCEPTION(InvalidOperationException, Exception, "The operation is not valid in this state.");
ZU_EXCEPTION(InvalidCastException, Exception, "The value is of another type.");
ZU_EXCEPTION(NotSupportedException, Exception, "The operation is not supported.");
ZU_EXCEPTION(NotImplementedException, Exception, "The operation is not implemented.");
ZU_EXCEPTION(FormatException, Exception, "The text is not in the expected format.");
ZU_EXCEPTION(OverflowException, Exception, "The number does not fit its type.");
ZU_EXCEPTION(DivideByZeroException, Exception, "Division by zero.");
ZU_EXCEPTION(OperationCanceledException, Exception, "The operation was cancelled.");
ZU_EXCEPTION(IOException, Exception, "A file could not be read or written.");

/// Several failures, in the order in which they happened.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> failures,
                                std::string message = "One or more errors occurred.");

    const std::vector<std::exception_ptr>& innerExceptions() const { return failures; }

private:
    std::vector<std::exception_ptr> failures;
};

/// The failure as an E, or null if it is absent or of another kind. The pointer lives as long as `failure`.
template <class E>
const E* exceptionAs(const std::exception_ptr& failure) {
    if (!failure)
        return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const E& matching) {
        return &matching;
    } catch (...) {
        return nullptr;
    }
}

/// The failure's message; empty if there is no failure.
std::string messageOf(const std::exception_ptr& failure);

/// "Kind: message", followed by the same for the failures inside it. This is what logs show.
std::string describe(const std::exception_ptr& failure);

/// A type's name without its namespaces and template arguments.
std::string typeName(const std::type_info& type);

}  // namespace ZuEngine
