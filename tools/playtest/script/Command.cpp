/*
 * Keeps the table of script commands and runs a script line against it. Command objects fill the
 * table as they are constructed; run() finds the entry whose name begins the line and hands the
 * remainder to its action as Arguments. The action reads its arguments from left to right, each
 * read cutting what it took off the same view, and run() then checks that nothing is left. Bad
 * input surfaces as a ScriptFailure.
 */
#include "tools/playtest/script/Command.h"

#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Playtest {
namespace {

using ZuEngine::TimeSpan;
using ZuEngine::trimmed;

struct Entry {
    std::string argumentNames;
    std::string purpose;
    Command::Action action;
};

// Built on the first call, because Command objects in other source files register during static
// initialization, whose order between files is not fixed. The map is never deleted, so it also
// outlasts static destruction.
std::map<std::string, Entry>& commands() {
    static auto* all = new std::map<std::string, Entry>;
    return *all;
}

/// Takes the longest beginning of the text that has only such characters.
std::string_view takeRunOf(std::string_view characters, std::string_view& text) {
    std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

}  // namespace

std::string Arguments::word() {
    rest = trimmed(rest);
    if (rest.empty())
        throw ScriptFailure("an argument is missing");

    bool isQuoted = rest.starts_with('"');
    // The end of an unquoted word is capped at the size, so npos below can only mean a missing
    // closing quote.
    std::size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t"), rest.size());
    if (end == std::string_view::npos)
        throw ScriptFailure("a quote is not closed");
    std::string found(isQuoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    // For "a b" in quotes, end is 4 and five characters go, the closing quote included.
    rest.remove_prefix(end + isQuoted);
    return found;
}

std::string Arguments::text() {
    // Emptying rest here is what lets requireEnd() pass afterwards.
    std::string_view all = trimmed(std::exchange(rest, {}));
    if (all.empty())
        throw ScriptFailure("a text is missing");
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    bool isQuoted = all.size() >= 2 && all.starts_with('"') && all.ends_with('"');
    if (!isQuoted)
        return std::string(all);
    // In quotes, "\n" stands for a line break, as in a text of two lines.
    std::string text;
    for (std::size_t i = 1; i + 1 < all.size(); ++i) {
        if (all[i] == '\\' && i + 2 < all.size() && all[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += all[i];
        }
    }
    return text;
}

bool Arguments::atEnd() const {
    return trimmed(rest).empty();
}

float Arguments::number() {
    std::string written = word();
    std::optional<float> value = ZuEngine::tryParseFloat(written);
    // A NaN limit would make comparisons such as `least < margin` false, and the check using it
    // would pass unnoticed.
    if (!value || !std::isfinite(*value))
        throw ScriptFailure(fmt::format("\"{}\" is not a number", written));
    return *value;
}

int Arguments::count() {
    std::string written = word();
    std::optional<int> value = ZuEngine::tryParseInt(written);
    if (!value || *value < 0)
        throw ScriptFailure(fmt::format("\"{}\" is not a count", written));
    return *value;
}

TimeSpan Arguments::duration() {
    static const std::map<std::string_view, double> secondsIn{
        {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

    std::string written = word();
    std::string_view left = written;
    double seconds = 0;
    // Each pass takes one amount and its unit: "1h30m" adds 3600 and 30 * 60, giving 5400 seconds.
    // The body runs at least once, so an empty quoted word fails too.
    do {
        std::optional<double> amount = ZuEngine::tryParseDouble(takeRunOf("0123456789.", left));
        // The whole run of unit letters is looked up at once, so "ms" is not read as minutes.
        auto unit = secondsIn.find(takeRunOf("mshd", left));
        if (!amount || unit == secondsIn.end())
            throw ScriptFailure(fmt::format("\"{}\" is not a duration such as 500ms, 30s, 5m, 8h or 2d", written));
        seconds += *amount * unit->second;
    } while (!left.empty());
    return TimeSpan::fromSeconds(seconds);
}

void Arguments::requireEnd() const {
    if (!trimmed(rest).empty())
        throw ScriptFailure(fmt::format("\"{}\" is one argument too many", trimmed(rest)));
}

Command::Command(std::string name, std::string argumentNames, std::string purpose, Action action) {
    // The name is copied as the key, not moved, since the message still needs it.
    if (!commands().try_emplace(name, Entry{std::move(argumentNames), std::move(purpose), std::move(action)}).second)
        throw ZuEngine::DuplicateKeyException(fmt::format("The command \"{}\" is defined twice.", name));
}

void Command::run(Playthrough& play, std::string_view line) {
    // In reverse order a name comes before those that it begins with.
    for (const auto& [name, entry] : commands() | std::views::reverse) {
        // A name must end at a blank or the line's end. "expect within width" is tried before
        // "expect within", which would otherwise take "width" for its path.
        if (!line.starts_with(name) || (line.size() > name.size() && line[name.size()] > ' '))
            continue;
        Arguments arguments(line.substr(name.size()));
        entry.action(play, arguments);
        // Only the action knows how many arguments it reads, so a surplus one is reported after
        // the action has taken effect.
        arguments.requireEnd();
        return;
    }
    throw ScriptFailure("there is no such command; playtest --help lists them");
}

std::string Command::describeAll() {
    // The descriptions start in one column, two blanks past the longest line's name and arguments.
    const auto usageOf = [](const std::string& name, const Entry& entry) {
        return entry.argumentNames.empty() ? name : name + ' ' + entry.argumentNames;
    };
    // The width must be known before the first line is written, hence two passes.
    std::size_t widest = 0;
    for (const auto& [name, entry] : commands())
        widest = std::max(widest, usageOf(name, entry).size());
    std::string text;
    for (const auto& [name, entry] : commands())
        text += fmt::format("  {:<{}}{}\n", usageOf(name, entry), widest + 2, entry.purpose);
    return text;
}

}  // namespace Playtest
