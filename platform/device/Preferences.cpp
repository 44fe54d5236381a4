/*
 * Keeps the settings as one JSON object in memory, read from the data directory on first use and
 * written back by `save`. The getters and setters go through `values`, which loads the file again
 * when the data directory has changed.
 */
#include "platform/device/Preferences.h"

#include "platform/device/Application.h"
#include "platform/device/EngineLog.h"
#include "platform/device/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Preferences {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
};

Store& store() {
    static auto* instance = new Store;
    return *instance;
}

Json load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return Json::object();
    // The last argument turns parse errors into a discarded value, which is not an object and so
    // takes the path for damaged files.
    Json values = Json::parse(Files::read(file), nullptr, false);
    if (values.is_object())
        return values;

    // The login id is in there, so the file is kept for whoever wants to rescue it.
    std::string keptAs = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, keptAs, ignored);
    EngineLog::logWarning(fmt::format("The preferences could not be read and were set aside as {}", keptAs));
    return Json::object();
}

Json& values() {
    std::filesystem::path file = Application::persistentDataPath() / "preferences.json";
    // The stored path starts empty, so the first call loads too.
    if (store().file != file)
        store() = {file, load(file)};
    return store().values;
}

void set(const std::string& key, Json value) {
    // An absent key is created here as null, which differs from a string or number and so counts
    // as a change.
    Json& stored = values()[key];
    store().changed |= stored != value;
    stored = std::move(value);
}

}  // namespace

bool hasKey(const std::string& key) {
    return values().contains(key);
}

std::string getString(const std::string& key, const std::string& fallback) {
    Json value = values().value(key, Json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

int getInt(const std::string& key, int fallback) {
    Json value = values().value(key, Json());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void deleteKey(const std::string& key) {
    if (values().erase(key) > 0)
        store().changed = true;
}

void deleteAll() {
    values().clear();
    store().changed = true;
}

void save() {
    if (!store().changed)
        return;
    // Text that is not UTF-8 gets replacement characters, as `dump` would otherwise throw.
    Files::writeAtomically(store().file, store().values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    // Reached only if the write succeeded, so a failed save can be tried again.
    store().changed = false;
}

}  // namespace Platform::Preferences
