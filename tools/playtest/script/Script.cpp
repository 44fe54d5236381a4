#include "tools/playtest/script/Script.h"

#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <istream>
#include <optional>
#include <sstream>

namespace Playtest {
namespace {

void requireNoError(const Playthrough& play, std::string_view name) {
    if (auto error = play.firstError())
        throw ScriptFailure(fmt::format("{}:{}: an error was logged: {}", name, error->line, error->text));
}

bool isKill(std::string_view line) {
    return line == "kill" || (line.starts_with("kill") && line[4] <= ' ');
}

/// Whether the line is one to play, not blank or a comment. `kill` ends the process at once, so a line after it would
/// never run: that is refused. `killedAt` is the number of the kill line, once there has been one.
bool isPlayed(std::string_view name, int number, std::string_view line, std::optional<int>& killedAt) {
    if (line.empty() || line.starts_with('#'))
        return false;
    if (killedAt)
        throw ScriptFailure(fmt::format("{}:{}: {}: kill on line {} ends the process, and must be the last line", name,
                                        number, line, *killedAt));
    if (isKill(line))
        killedAt = number;
    return true;
}

void runLine(Playthrough& play, std::string_view name, int number, std::string_view line,
             const std::function<void()>& afterEachLine) {
    if (!Gestures::joinsFrame(line))
        play.settle();  // the frame that the lines before have left, whose errors are theirs
    if (!line.starts_with("expect") && !line.starts_with("allow"))
        requireNoError(play, name);

    play.beginLine(number);
    try {
        Command::run(play, line);
    } catch (const std::exception& failure) {
        if (!play.mayFail(line)) {
            auto error = play.firstError();
            std::string cause = error ? fmt::format("\n  line {} had logged: {}", error->line, error->text) : "";
            throw ScriptFailure(fmt::format("{}:{}: {}: {}{}", name, number, line, failure.what(), cause));
        }
        fmt::print("{}:{}: {}: fails, as it may in another language: {}\n", name, number, line, failure.what());
    }
    if (const auto missing = Sight::missingTexts(); !missing.empty())
        throw ScriptFailure(fmt::format("{}:{}: {}: the screen shows a missing text: {}", name, number, line,
                                        fmt::join(missing, ", ")));
    if (afterEachLine)
        afterEachLine();
}

void runLines(Playthrough& play, std::istream& script, std::string_view name,
              const std::function<void()>& afterEachLine) {
    play.runFrame();
    int number = 0;
    std::optional<int> killedAt;  // that line runs once the input has ended with it
    std::string killLine;
    for (std::string written; std::getline(script, written);) {
        ++number;
        const std::string_view line = ZuEngine::trimmed(written);
        if (!isPlayed(name, number, line, killedAt))
            continue;
        if (isKill(line)) {
            play.settle();  // only the end of the process waits for the end of the input
            killLine = line;
        } else {
            runLine(play, name, number, line, afterEachLine);
        }
    }
    if (killedAt)
        runLine(play, name, *killedAt, killLine, afterEachLine);
    play.settle();
    if (const auto missing = Sight::missingTexts(); !missing.empty())
        throw ScriptFailure(
            fmt::format("{}:{}: the screen shows a missing text: {}", name, number, fmt::join(missing, ", ")));
    play.beginLine(number + 1);
}

}  // namespace

void runScript(Playthrough& play, std::istream& script, std::string_view name,
               const std::function<void()>& afterEachLine) {
    try {
        runLines(play, script, name, afterEachLine);
    } catch (...) {
        play.close();  // so that the game's threads end before the process does
        throw;
    }
    play.close();
    requireNoError(play, name);
}

void requireKillLast(std::string_view script, std::string_view name) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    std::optional<int> killedAt;
    for (std::string written; std::getline(lines, written);) {
        ++number;
        isPlayed(name, number, ZuEngine::trimmed(written), killedAt);
    }
}

}  // namespace Playtest
