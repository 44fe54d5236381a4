/*
 * Passes log lines from any thread through a filter to one sink or the console. The four log
 * functions end in `write`, which holds the lock while the sink runs; that is what hands lines
 * over one at a time, and a slow sink holds up other threads that log. `adoptLibraryLog` leads the
 * library's messages into the same path.
 */
#include "platform/device/EngineLog.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::EngineLog {
namespace {

struct State {
    std::recursive_mutex mutex;  // a sink may log in its turn
    LogType lightest = LogType::Log;
    Sink sink;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

void write(LogType type, const std::string& message, const std::string& context) {
    std::scoped_lock lock(state().mutex);
    // Graver types have smaller numbers: with the filter at Warning (3), Log (4) is dropped and
    // Error (1) passes.
    if (type > state().lightest)
        return;
    // A copy, so that a sink can call `setSink` without destroying the function that is running.
    Sink sink = state().sink ? state().sink : writeToConsole;
    sink(type, context.empty() ? message : fmt::format("{} (at {})", message, context));
}

}  // namespace

void log(const std::string& message, const std::string& context) {
    write(LogType::Log, message, context);
}

void logWarning(const std::string& message, const std::string& context) {
    write(LogType::Warning, message, context);
}

void logError(const std::string& message, const std::string& context) {
    write(LogType::Error, message, context);
}

void logException(const std::exception_ptr& failure, const std::string& context) {
    write(LogType::Exception, ZuEngine::describe(failure), context);
}

void setFilter(LogType lightest) {
    std::scoped_lock lock(state().mutex);
    state().lightest = lightest;
}

// An empty result means that the console was in use, and passing it back restores that.
Sink setSink(Sink sink) {
    std::scoped_lock lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

void writeToConsole(LogType type, const std::string& line) {
    // Indexed by LogType, so the order must follow the enum.
    static constexpr std::array prefixes{"Exception: ", "Error: ", "Assertion: ", "Warning: ", ""};
    std::FILE* stream = type == LogType::Log ? stdout : stderr;
    std::string text = prefixes.at(static_cast<std::size_t>(type)) + line + '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void adoptLibraryLog() {
    ZuEngine::LogUtil::setLoggers([](const std::string& message) { log(message); },
                                  [](const std::string& message) { logWarning(message); },
                                  [](const std::string& message) { logError(message); },
                                  [](const std::exception_ptr& failure) { logException(failure); });
}

}  // namespace Platform::EngineLog
