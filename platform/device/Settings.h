#pragma once

#include <filesystem>
#include <string>
#include <variant>

/// What the file given with --settings can change: a JSON object of the settings that the program declares.
namespace Platform::Settings {

using Value = std::variant<bool, int, std::string>;

/// Throws IOException or FormatException, which name the file; then no setting has changed. Call it before other
/// threads start.
void load(const std::filesystem::path& file);

/// The same for the shipped defaults, which leave alone whatever `load` has set.
void loadDefaults(const std::filesystem::path& file);

/// A line for each setting, for --help.
std::string describe();

/// The value stays where it is, and keeps its type, for the rest of the process.
const Value& declare(std::string name, Value initial, std::string purpose);

}  // namespace Platform::Settings

namespace Platform {

/// A setting, declared in the file that reads it: const Setting<int> windowWidth("windowWidth", 540, "in points");
template <class T>
class Setting {
public:
    Setting(std::string name, T initial, std::string purpose)
        : stored(Settings::declare(std::move(name), std::move(initial), std::move(purpose))) {}

    const T& value() const { return std::get<T>(stored); }

private:
    const Settings::Value& stored;
};

}  // namespace Platform
