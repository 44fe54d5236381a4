#pragma once

#include "tools/playtest/script/Playthrough.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <functional>
#include <string>
#include <string_view>

namespace Playtest {

/// What follows the command on a line, read from left to right. Whatever is missing or malformed is a ScriptFailure.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(text) {}

    /// Up to the next blank, or what stands between double quotes.
    std::string word();
    /// All that is left, without the double quotes around it if there are any.
    std::string text();
    float number();
    int count();
    /// Such as "500ms", "1.5s", "5m", "8h", "2d" or "1h30m".
    ZuEngine::TimeSpan duration();

    void requireEnd() const;
    /// Nothing but blanks is left: for a line whose last arguments may be left out.
    bool atEnd() const;

private:
    std::string_view rest;
};

/// One kind of line. To add one, define it in any source file of playtest:
///     const Command grant("grant", "REWARD", "gives a reward", [](Playthrough& play, Arguments& line) { ... });
struct Command {
    using Action = std::function<void(Playthrough&, Arguments&)>;

    /// A name may be of several words; the longest that begins a line is the one meant.
    Command(std::string name, std::string argumentNames, std::string purpose, Action action);

    static void run(Playthrough& play, std::string_view line);

    /// A line for each command, for --help: its name and arguments, and its purpose in a column of its own.
    static std::string describeAll();
};

}  // namespace Playtest
