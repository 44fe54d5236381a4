/*
 * Holds the list of supported languages and answers lookups in it by key or by device language.
 * The first lookup loads the list, or creates one, and makes sure that it has an entry; later ones
 * read the same object. Lookups that must give a language fall back to the first entry, so the
 * order of the list matters. Separately, a fixed table gives device languages their own names.
 */
#include "zustage/services/language/ZuLanguage.h"

#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/text/ArabicShaping.h"

#include <algorithm>
#include <utility>

namespace ZuStage {

REGISTER_DATA_ASSET(ZuLanguageSettings);

namespace {

// The member pointer picks the field to compare, so keys and device languages share one search.
// Matching is exact, the first of several equal entries wins, and the result points into the held
// list.
const ZuLanguage* findBy(std::string ZuLanguage::*field, std::string_view wanted) {
    const auto& languages = ZuLanguageSettings::getLanguage();
    const auto found = std::ranges::find(languages, wanted, field);
    return found == languages.end() ? nullptr : &*found;
}

}  // namespace

const ZuLanguageSettings& ZuLanguageSettings::instance() {
    // The lambda runs once, on first use. The shared pointer it allocates is never deleted, which
    // keeps the asset alive for every reference given out.
    static const auto& held = *[] {
        auto loaded = std::dynamic_pointer_cast<ZuLanguageSettings>(Platform::Assets::find(SettingsAssetName));
        // The cast also gives null for an asset of another type, which is then replaced by a new
        // list just as a missing one is.
        if (!loaded) {
            Platform::EngineLog::log("Creating Language Setting");
            loaded = std::make_shared<ZuLanguageSettings>();
            loaded->setName("Zu Language Settings");
        }
        // Covers a loaded but empty list as well as a new one. It has to run before the object is
        // handed out, because defaultLanguage takes the front without a check.
        loaded->ensureDefaultLanguage();
        return new std::shared_ptr(std::move(loaded));
    }();
    return *held;
}

void ZuLanguageSettings::ensureDefaultLanguage() {
    if (settings.empty())
        settings.push_back({.key = "English", .suffix = "_en", .localizedName = "English", .equivalent = "English"});
}

const std::vector<ZuLanguage>& ZuLanguageSettings::getLanguage() {
    return instance().settings;
}

const ZuLanguage& ZuLanguageSettings::defaultLanguage() {
    return getLanguage().front();
}

const ZuLanguage* ZuLanguageSettings::tryGetLanguage(std::string_view key) {
    return findBy(&ZuLanguage::key, key);
}

const ZuLanguage& ZuLanguageSettings::languageOrDefault(std::string_view key) {
    const ZuLanguage* language = tryGetLanguage(key);
    return language ? *language : defaultLanguage();
}

const ZuLanguage& ZuLanguageSettings::convertToSupportedLanguage(std::string_view deviceLanguage) {
    const ZuLanguage* language = findBy(&ZuLanguage::equivalent, deviceLanguage);
    // Entries that name no device language hold "Unknown" by default, so an unknown device would
    // match the first of them. The second test sends it to the default language instead.
    return language && deviceLanguage != ZuLanguage::unknownDeviceLanguage ? *language : defaultLanguage();
}

std::vector<std::string> ZuLanguageSettings::getLanguageKeys() {
    // The blank choice shifts the rest: the language at index 0 of the list is at index 1 here.
    std::vector<std::string> keys{""};
    for (const ZuLanguage& language : getLanguage())
        keys.push_back(language.key);
    return keys;
}

std::string LocalizationExtension::toLocalizedString(std::string_view deviceLanguage) {
    static constexpr std::pair<std::string_view, std::string_view> ownNames[] = {
        {"Chinese", "中文"},
        {"French", "Français"},
        {"German", "Deutsch"},
        {"Indonesian", "Bahasa Indonesia"},
        {"Italian", "Italiano"},
        {"Japanese", "日本語"},
        {"Korean", "한국어"},
        {"Portuguese", "Português"},
        {"Russian", "Русский"},
        {"Spanish", "Español"},
        {"Thai", "ภาษาไทย"},
        {"ChineseSimplified", "简体中文"},
        {"ChineseTraditional", "繁體中文"},
    };
    // Kept out of the constexpr table because its text goes through shaping at run time.
    if (deviceLanguage == "Arabic")
        return Platform::shapeArabic("العربية");
    for (const auto& [englishName, ownName] : ownNames) {
        if (englishName == deviceLanguage)
            return std::string(ownName);
    }
    return std::string(deviceLanguage);
}

}  // namespace ZuStage
