#pragma once

#include "zuengine/foundation/core/Value.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <exception>
#include <functional>
#include <string>

/// The game's log. It is silent until start-up installs the sinks. A context is whatever the entry is about, usually
/// a scene object or its name; it reaches the sink untouched.
namespace ZuEngine::Logging {

using LogUtil::ExceptionSink;
using LogUtil::Sink;
using ContextSink = std::function<void(const std::string&, const Value& context)>;

/// Replaces all seven sinks and leads LogUtil's entries here. An empty sink silences its kind of entry. Call it only
/// while no other thread logs.
void setLoggers(Sink logger, ContextSink contextLogger, Sink warningLogger, ContextSink contextWarningLogger,
                Sink errorLogger, ContextSink contextErrorLogger, ExceptionSink exceptionLogger);

void log(const std::string& message);
void log(const std::string& message, const Value& context);
void logWarning(const std::string& message);
void logWarning(const std::string& message, const Value& context);
void logError(const std::string& message);
void logError(const std::string& message, const Value& context);
void logException(const std::exception_ptr& failure);

/// For other threads: the entry is written when the main thread next runs its queued actions.
void logInMainThread(std::string message);
void logWarningInMainThread(std::string message);
void logErrorInMainThread(std::string message);
void logExceptionInMainThread(std::exception_ptr failure);

}  // namespace ZuEngine::Logging
