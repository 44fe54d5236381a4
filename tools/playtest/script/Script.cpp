#include "tools/playtest/script/Script.h"

#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <istream>
#include <optional>
#include <vector>

namespace Playtest {
namespace {

void requireNoError(const Playthrough& play, std::string_view name) {
    if (auto error = play.firstError())
        throw ScriptFailure(fmt::format("{}:{}: an error was logged: {}", name, error->line, error->text));
}

bool isSkipped(std::string_view line) {
    return line.empty() || line.starts_with('#');
}

/// `kill` ends the process at once, so a line after it would never run: such a script is refused before it plays.
std::vector<std::string> readLines(std::istream& script, std::string_view name) {
    std::vector<std::string> lines;
    std::optional<std::size_t> killedAt;
    for (std::string written; std::getline(script, written);) {
        const std::string_view line = ZuEngine::trimmed(written);
        if (killedAt && !isSkipped(line))
            throw ScriptFailure(fmt::format("{}:{}: {}: kill on line {} ends the process, and must be the last line",
                                            name, lines.size() + 1, line, *killedAt + 1));
        if (line == "kill" || (line.starts_with("kill") && line[4] <= ' '))
            killedAt = lines.size();
        lines.push_back(std::move(written));
    }
    return lines;
}

void runLines(Playthrough& play, std::istream& script, std::string_view name,
              const std::function<void()>& afterEachLine) {
    const std::vector<std::string> lines = readLines(script, name);
    play.runFrame();
    int number = 0;
    for (const std::string& written : lines) {
        ++number;
        std::string_view line = ZuEngine::trimmed(written);
        if (isSkipped(line))
            continue;
        if (!Gestures::joinsFrame(line))
            play.settle();  // the frame that the lines before have left, whose errors are theirs
        if (!line.starts_with("expect") && !line.starts_with("allow"))
            requireNoError(play, name);

        play.beginLine(number);
        try {
            Command::run(play, line);
        } catch (const std::exception& failure) {
            auto error = play.firstError();
            std::string cause = error ? fmt::format("\n  line {} had logged: {}", error->line, error->text) : "";
            throw ScriptFailure(fmt::format("{}:{}: {}: {}{}", name, number, line, failure.what(), cause));
        }
        if (const auto missing = Sight::missingTexts(); !missing.empty())
            throw ScriptFailure(fmt::format("{}:{}: {}: the screen shows a missing text: {}", name, number, line,
                                            fmt::join(missing, ", ")));
        if (afterEachLine)
            afterEachLine();
    }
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

}  // namespace Playtest
