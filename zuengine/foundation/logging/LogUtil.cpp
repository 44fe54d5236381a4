/*
 * Routes messages and failures to four replaceable sinks held in one shared object, which write to
 * stderr by default.
 */
#include "zuengine/foundation/logging/LogUtil.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <cstdio>

namespace ZuEngine::LogUtil {
namespace {

void writeLine(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

struct Sinks {
    Sink logger = writeLine;
    Sink warningLogger = writeLine;
    Sink errorLogger = writeLine;
    ExceptionSink exceptionLogger = [](const std::exception_ptr& failure) { writeLine(messageOf(failure)); };
};

Sinks& sinks() {
    // The object is created on first use and deliberately not destroyed, so destructors of static
    // objects can still log while the program exits.
    static auto& instance = *new Sinks;
    return instance;
}

}  // namespace

void setLoggers(Sink logger, Sink warningLogger, Sink errorLogger, ExceptionSink exceptionLogger) {
    // Checking before the assignment keeps the old sinks in place on failure, and spares later log
    // calls from invoking an empty std::function, which would throw.
    if (!logger || !warningLogger || !errorLogger || !exceptionLogger)
        throw ArgumentNullException("All four log sinks must be given.");
    sinks() = {std::move(logger), std::move(warningLogger), std::move(errorLogger), std::move(exceptionLogger)};
}

void log(const std::string& message) {
    sinks().logger(message);
}

void logLine(const std::string& message) {
    log(message);
}

void logWarning(const std::string& message) {
    sinks().warningLogger(message);
}

void logError(const std::string& message) {
    sinks().errorLogger(message);
}

void logException(const std::exception_ptr& failure) {
    sinks().exceptionLogger(failure);
}

}  // namespace ZuEngine::LogUtil
