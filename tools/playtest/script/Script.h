#pragma once

#include "tools/playtest/script/Playthrough.h"

#include <functional>
#include <iosfwd>
#include <string_view>

namespace Playtest {

/// Reads the script whole, runs a first frame, then the lines, and closes the game. Blank lines and those that begin
/// with "#" are skipped. A script with a line after `kill`, which would never run, is refused before it plays. The
/// first line that fails, or logs an error which the "expect" and "allow" lines right after it do not excuse, ends the
/// run with a ScriptFailure: "name:line: reason". `afterEachLine`, if given, looks at the game after every line that
/// has run.
void runScript(Playthrough& play, std::istream& script, std::string_view name,
               const std::function<void()>& afterEachLine = {});

}  // namespace Playtest
