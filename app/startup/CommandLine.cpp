/*
 * Sorts a program's arguments into options and operands by a table that the caller supplies, and
 * rejects what does not fit it. The constructor does all the parsing and checking, so the lookups
 * afterwards cannot fail. Its complaints are UsageExceptions, which runProgram tells apart from
 * other failures.
 */
#include "app/startup/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestin::Orvale {

CommandLine::CommandLine(std::span<const Option> options, std::span<const std::string> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string_view argument = arguments[index];
        // A lone "-" counts as an operand, not as an option without a name.
        if (!argument.starts_with('-') || argument == "-") {
            operands_.emplace_back(argument);
            continue;
        }

        // Splits at the first equals sign: "--data-dir=/tmp/a=b" gives the name "--data-dir" and
        // the value "/tmp/a=b". Without one, substr takes the whole argument as the name.
        std::size_t equals = argument.find('=');
        std::string_view name = argument.substr(0, equals);
        auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end())
            throw UsageException(fmt::format("There is no option {}.", name));

        bool isFlag = option->valueName.empty();
        // Makes the entry even for a flag, whose presence is all that has() looks for. The key
        // views the text of the table, not the argument, so that text must outlive this object.
        std::string& value = values[option->name];
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (!isFlag && index + 1 < arguments.size() && !arguments[index + 1].starts_with("--"))
            value = arguments[++index];
        if (isFlag && !value.empty())
            throw UsageException(fmt::format("{} takes no value.", name));
        if (!isFlag && value.empty())
            throw UsageException(fmt::format("{} must be followed by {}.", name, option->valueName));
    }
}

// A flag that was given yields an empty string, an option that was not given yields nullopt.
std::optional<std::string> CommandLine::value(std::string_view name) const {
    auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string CommandLine::describe(std::span<const Option> options) {
    std::string text;
    // The label is padded to 20 characters: "--data-dir DIR" has 14 and gets 6 spaces. A longer
    // one is not cut but pushes its purpose to the right.
    for (const Option& option : options)
        text += fmt::format("  {:<20}{}\n", fmt::format("{} {}", option.name, option.valueName), option.purpose);
    return text;
}

int runProgram(std::string_view name, const std::function<int()>& body) {
    // The usage handler must stay first, or the general one would take its exceptions and return 1
    // without the hint.
    try {
        return body();
    } catch (const UsageException& failure) {
        fmt::print(stderr, "{0}: {1} Try {0} --help.\n", name, failure.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return 1;
    }
}

}  // namespace Kestin::Orvale
