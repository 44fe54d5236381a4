#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Platform {

/// From the gravest to the lightest.
enum class LogType { Exception, Error, Assert, Warning, Log };

/// The log that everything ends up in. It writes to the console unless a sink is set. Any thread may log.
/// A `context` names the scene object that a line is about.
namespace EngineLog {

using Sink = std::function<void(LogType, const std::string&)>;

void log(const std::string& message, const std::string& context = {});
void logWarning(const std::string& message, const std::string& context = {});
void logError(const std::string& message, const std::string& context = {});
void logException(const std::exception_ptr& failure, const std::string& context = {});

/// Drops the lines that are lighter than `lightest`.
void setFilter(LogType lightest);

/// Takes the lines that pass the filter in place of the console, one at a time. Returns the sink that it replaces.
Sink setSink(Sink sink);
void writeToConsole(LogType type, const std::string& line);

/// Makes this the destination of the library's log.
void adoptLibraryLog();

}  // namespace EngineLog
}  // namespace Platform
