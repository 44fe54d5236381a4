#pragma once

#include <exception>
#include <functional>
#include <string>

/// The log of the library and the framework. It writes to the console until Logging::setLoggers redirects it.
namespace ZuEngine::LogUtil {

using Sink = std::function<void(const std::string&)>;
using ExceptionSink = std::function<void(const std::exception_ptr&)>;

/// Replaces all four sinks. Call it only while no other thread logs.
void setLoggers(Sink logger, Sink warningLogger, Sink errorLogger, ExceptionSink exceptionLogger);

void log(const std::string& message);
void logLine(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);
void logException(const std::exception_ptr& failure);

}  // namespace ZuEngine::LogUtil
