#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

ZU_EXCEPTION(UsageException, ZuEngine::ArgumentException, "The command line is not valid.");

/// The arguments of a program: "--name value", "--name=value", flags and operands.
class CommandLine {
public:
    struct Option {
        std::string_view name;
        std::string_view valueName;  // empty for a flag
        std::string_view purpose;
    };

    /// `arguments` leave out the program's name. Of an option that is given twice, the later counts.
    /// Throws UsageException.
    CommandLine(std::span<const Option> options, std::span<const std::string> arguments);

    bool has(std::string_view name) const { return values.contains(name); }
    std::optional<std::string> value(std::string_view name) const;
    const std::vector<std::string>& operands() const { return operands_; }

    /// A line for each option, for --help.
    static std::string describe(std::span<const Option> options);

private:
    std::map<std::string_view, std::string> values;
    std::vector<std::string> operands_;
};

/// Runs a program's body. A failure becomes a message and the status 1, or 2 if the command line was at fault.
int runProgram(std::string_view name, const std::function<int()>& body);

}  // namespace Kestin::Orvale
