#pragma once

#include "tools/playtest/script/Playthrough.h"

#include <functional>
#include <iosfwd>
#include <string_view>

namespace Playtest {

/// Runs a first frame, then each line as soon as it has been read, and closes the game at the end of the input: a
/// driver may read what `dump` answers before it writes its next line. Blank lines and those that begin with "#" are
/// skipped. `kill` waits for the end of the input, and a line that comes after it, which would never run, is refused.
/// The first line that fails, or logs an error which the "expect" and "allow" lines right after it do not excuse, ends
/// the run with a ScriptFailure: "name:line: reason". `afterEachLine`, if given, looks at the game after every line
/// that has run.
void runScript(Playthrough& play, std::istream& script, std::string_view name,
               const std::function<void()>& afterEachLine = {});

/// Refuses a script that is at hand whole, as a file is, if a line follows its `kill`: before anything has run.
void requireKillLast(std::string_view script, std::string_view name);

}  // namespace Playtest
