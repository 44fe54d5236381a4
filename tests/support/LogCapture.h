#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// Collects what is logged through Logging and LogUtil from its creation on.
class LogCapture {
public:
    LogCapture();

    const std::vector<std::string>& messages() const { return entries->messages; }
    const std::vector<std::string>& warnings() const { return entries->warnings; }
    const std::vector<std::string>& errors() const { return entries->errors; }
    /// Each as "Kind: message".
    const std::vector<std::string>& exceptions() const { return entries->exceptions; }

    void clear() { *entries = {}; }

private:
    struct Entries {
        std::vector<std::string> messages, warnings, errors, exceptions;
    };

    std::shared_ptr<Entries> entries;  // shared with the sinks, which outlive the capture
};

}  // namespace Testing
