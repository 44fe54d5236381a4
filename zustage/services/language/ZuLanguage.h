#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZuStage {

/// A language that the game can be played in. Device languages go by their English names, as the platform gives them.
struct ZuLanguage {
    static constexpr std::string_view unknownDeviceLanguage = "Unknown";

    std::string key;            // "English"; what the language option stores and the string tables are keyed by
    std::string suffix;         // "_en"; ends the names of resources made for this language
    std::string localizedName;  // written in the language itself
    std::string equivalent{unknownDeviceLanguage};  // the device language that it stands for

    const std::string& toString() const { return localizedName; }

    DESCRIBE_FIELDS(ZuLanguage, (), key, suffix, localizedName, equivalent)
};

/// The list of languages: a built-in resource, loaded at first use and then kept, so references to its languages
/// never dangle. Without the resource the list holds English alone.
class ZuLanguageSettings final : public Platform::Asset {
public:
    static constexpr std::string_view SettingsAssetName = "ZuLanguageSettings";

    static const std::vector<ZuLanguage>& getLanguage();
    /// The first of the list.
    static const ZuLanguage& defaultLanguage();

    /// Null unless a language has exactly this key.
    static const ZuLanguage* tryGetLanguage(std::string_view key);
    static const ZuLanguage& languageOrDefault(std::string_view key);
    static bool isSupported(std::string_view key) { return tryGetLanguage(key) != nullptr; }
    static bool isSupported(const ZuLanguage& language) { return isSupported(language.key); }

    /// The language that stands for a device language, or else the default one.
    static const ZuLanguage& convertToSupportedLanguage(std::string_view deviceLanguage);

    /// The choices of a pick list: "" for none, then every key.
    static std::vector<std::string> getLanguageKeys();

private:
    static const ZuLanguageSettings& instance();
    void ensureDefaultLanguage();

    std::vector<ZuLanguage> settings;

    DESCRIBE_FIELDS(ZuLanguageSettings, (), settings)
};

namespace LocalizationExtension {

/// A device language's name in that language; its English name if we know no other.
std::string toLocalizedString(std::string_view deviceLanguage);

}  // namespace LocalizationExtension
}  // namespace ZuStage
