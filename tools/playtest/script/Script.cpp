#include "tools/playtest/script/Script.h"

#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Gestures.h"
#include "tools/playtest/script/Sight.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <istream>

namespace Playtest {
namespace {

void requireNoError(const Playthrough& play, std::string_view name) {
    if (auto error = play.firstError())
        throw ScriptFailure(fmt::format("{}:{}: an error was logged: {}", name, error->line, error->text));
}

void runLines(Playthrough& play, std::istream& script, std::string_view name,
              const std::function<void()>& afterEachLine) {
    play.runFrame();
    int number = 0;
    for (std::string written; std::getline(script, written);) {
        ++number;
        std::string_view line = ZuEngine::trimmed(written);
        if (line.empty() || line.starts_with('#'))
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
