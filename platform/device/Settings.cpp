/*
 * Holds a table of declared settings and overwrites their values from JSON files. Settings must be
 * declared before a file is loaded, since `read` refuses names that it does not find in the table.
 * `read` checks the whole file, and only then do `load` and `loadDefaults` touch the entries,
 * which is why a bad file changes nothing.
 */
#include "platform/device/Settings.h"

#include "platform/device/Files.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>

namespace Platform::Settings {
namespace {

using Json = nlohmann::json;

// In the order of the alternatives of Value, since `index()` selects the name.
constexpr std::array<std::string_view, std::variant_size_v<Value>> typeNames{"true or false", "a whole number",
                                                                             "a text"};

struct Entry {
    Value value;
    std::string purpose;
    // Set by `load`, so that `loadDefaults` gives the same result whether it runs before or after.
    bool chosen = false;
};

// Made on first use, so settings declared during static initialisation find it ready. A map's
// nodes stay in place, which keeps the references that `declare` returned valid.
std::map<std::string, Entry>& entries() {
    static auto* all = new std::map<std::string, Entry>;
    return *all;
}

std::optional<Value> valueOf(const Json& written) {
    if (written.is_boolean())
        return written.get<bool>();
    // A number beyond int changes in the conversion and no longer equals its double: 3000000000 is
    // refused.
    if (written.is_number_integer() && written.get<double>() == written.get<int>())
        return written.get<int>();
    if (written.is_string())
        return written.get<std::string>();
    return std::nullopt;
}

std::map<std::string, Value> read(const std::filesystem::path& file) {
    auto refusal = [&](std::string_view reason) {
        return ZuEngine::FormatException(fmt::format("{}: {}", file.string(), reason));
    };

    Json document;
    try {
        document = Json::parse(Files::read(file));
    } catch (const Json::parse_error& error) {
        // Not the parser's own message: that quotes the text, which may be a key to a service.
        throw refusal(fmt::format("this is not JSON from byte {} on", error.byte));
    } catch (const Json::out_of_range&) {
        // Such as 1e999, which fits no double.
        throw refusal("a number is out of range");
    }
    if (!document.is_object())
        throw refusal("the settings must be a JSON object");

    std::map<std::string, Value> values;
    for (const auto& [name, written] : document.items()) {
        auto entry = entries().find(name);
        if (entry == entries().end())
            throw refusal(fmt::format("there is no setting \"{}\"; --help lists those that there are", name));
        // The type of the initial value is binding, so `value()` in Setting can rely on
        // `std::get`.
        std::size_t type = entry->second.value.index();
        if (std::optional<Value> value = valueOf(written); !value || value->index() != type)
            throw refusal(fmt::format("\"{}\" must be {}", name, typeNames[type]));
        values[name] = *valueOf(written);
    }
    return values;
}

}  // namespace

void load(const std::filesystem::path& file) {
    for (const auto& [name, value] : read(file)) {
        entries().at(name).value = value;
        entries().at(name).chosen = true;
    }
}

void loadDefaults(const std::filesystem::path& file) {
    for (const auto& [name, value] : read(file))
        if (Entry& entry = entries().at(name); !entry.chosen)
            entry.value = value;
}

std::string describe() {
    std::string text;
    for (const auto& [name, entry] : entries())
        text += fmt::format("  {:<20}{}: {}\n", name, typeNames[entry.value.index()], entry.purpose);
    return text;
}

// `try_emplace` leaves an existing entry alone, so a second declaration throws without changing
// the first.
const Value& declare(std::string name, Value initial, std::string purpose) {
    auto [entry, isNew] = entries().try_emplace(name, Entry{std::move(initial), std::move(purpose)});
    if (!isNew)
        throw ZuEngine::DuplicateKeyException(fmt::format("The setting \"{}\" is declared twice.", name));
    return entry->second.value;
}

}  // namespace Platform::Settings
