/*
 * Passes each entry to the sink installed for its severity and shape, and drops it if that sink is
 * empty. The functions for other threads only queue a closure through MainThread::post; the
 * closure calls the plain function later, so the sink is looked up when the action runs, not when
 * it is posted. No lock guards the sinks, neither when they are read nor when they are replaced.
 */
#include "zuengine/foundation/logging/Logging.h"

#include "zuengine/foundation/logging/MainThread.h"

namespace ZuEngine::Logging {
namespace {

struct Sinks {
    Sink logger;
    ContextSink contextLogger;
    Sink warningLogger;
    ContextSink contextWarningLogger;
    Sink errorLogger;
    ContextSink contextErrorLogger;
    ExceptionSink exceptionLogger;
};

Sinks& sinks() {
    // Allocated once and never destroyed, so that destructors of other static objects can still
    // log at exit.
    static auto& instance = *new Sinks;
    return instance;
}

void write(const auto& sink, const auto&... entry) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (sink)
        sink(entry...);
}

}  // namespace

void setLoggers(Sink logger, ContextSink contextLogger, Sink warningLogger, ContextSink contextWarningLogger,
                Sink errorLogger, ContextSink contextErrorLogger, ExceptionSink exceptionLogger) {
    sinks() = {std::move(logger),         std::move(contextLogger),
               std::move(warningLogger),  std::move(contextWarningLogger),
               std::move(errorLogger),    std::move(contextErrorLogger),
               std::move(exceptionLogger)};
    using Plain = void (*)(const std::string&);
    // The casts to Plain pick the overloads without a context; logException has only one form and
    // needs none.
    LogUtil::setLoggers(Plain{log}, Plain{logWarning}, Plain{logError}, logException);
}

void log(const std::string& message) {
    write(sinks().logger, message);
}

void log(const std::string& message, const Value& context) {
    write(sinks().contextLogger, message, context);
}

void logWarning(const std::string& message) {
    write(sinks().warningLogger, message);
}

void logWarning(const std::string& message, const Value& context) {
    write(sinks().contextWarningLogger, message, context);
}

void logError(const std::string& message) {
    write(sinks().errorLogger, message);
}

void logError(const std::string& message, const Value& context) {
    write(sinks().contextErrorLogger, message, context);
}

void logException(const std::exception_ptr& failure) {
    write(sinks().exceptionLogger, failure);
}

void logInMainThread(std::string message) {
    // The closure owns the text, because the caller's string may be gone by the time the action
    // runs.
    MainThread::post([message = std::move(message)] { log(message); });
}

void logWarningInMainThread(std::string message) {
    MainThread::post([message = std::move(message)] { logWarning(message); });
}

void logErrorInMainThread(std::string message) {
    MainThread::post([message = std::move(message)] { logError(message); });
}

void logExceptionInMainThread(std::exception_ptr failure) {
    MainThread::post([failure = std::move(failure)] { logException(failure); });
}

}  // namespace ZuEngine::Logging
