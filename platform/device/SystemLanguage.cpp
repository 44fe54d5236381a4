/*
 * Finds the user's language in the environment and turns a locale into the English name of its
 * language. `messageLocale` picks the text of the first variable that is set, and
 * `languageOfLocale` looks its code up in a table. The two share no state, so a locale from
 * elsewhere can be looked up as well.
 */
#include "platform/device/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Platform {
namespace {

// The first match wins, so regions come before their language.
constexpr std::pair<std::string_view, std::string_view> languages[] = {{"zh_TW", "ChineseTraditional"},
                                                                       {"zh_HK", "ChineseTraditional"},
                                                                       {"zh_MO", "ChineseTraditional"},
                                                                       {"zh", "ChineseSimplified"},
                                                                       {"ar", "Arabic"},
                                                                       {"cs", "Czech"},
                                                                       {"da", "Danish"},
                                                                       {"de", "German"},
                                                                       {"el", "Greek"},
                                                                       {"en", "English"},
                                                                       {"es", "Spanish"},
                                                                       {"fi", "Finnish"},
                                                                       {"fr", "French"},
                                                                       {"he", "Hebrew"},
                                                                       {"hu", "Hungarian"},
                                                                       {"id", "Indonesian"},
                                                                       {"it", "Italian"},
                                                                       {"ja", "Japanese"},
                                                                       {"ko", "Korean"},
                                                                       {"ms", "Malay"},
                                                                       {"nb", "Norwegian"},
                                                                       {"nl", "Dutch"},
                                                                       {"pl", "Polish"},
                                                                       {"pt", "Portuguese"},
                                                                       {"ro", "Romanian"},
                                                                       {"ru", "Russian"},
                                                                       {"sv", "Swedish"},
                                                                       {"th", "Thai"},
                                                                       {"tr", "Turkish"},
                                                                       {"uk", "Ukrainian"},
                                                                       {"vi", "Vietnamese"},
                                                                       {"C", "English"},
                                                                       {"POSIX", "English"}};

}  // namespace

// Works on the form language_REGION.encoding@modifier, or a list of these parted by colons, of
// which the first counts. "pt_BR.UTF-8" becomes "pt_BR" and then "pt", which gives Portuguese. An
// empty locale matches no code and gives "Unknown".
std::string languageOfLocale(std::string_view locale) {
    // With none of these characters the search gives npos, and `substr` then takes the whole text:
    // "C" stays "C".
    std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
    std::string_view language = withRegion.substr(0, withRegion.find('_'));
    for (auto [code, name] : languages) {
        // Both forms are tried against each row. "zh_TW" meets its own row before "zh" and gives
        // ChineseTraditional, while "zh_CN" has no row and reaches "zh", ChineseSimplified.
        if (code == withRegion || code == language)
            return std::string(name);
    }
    return "Unknown";
}

// The order is one of precedence: LANGUAGE="de:en" with LANG="fr_FR.UTF-8" returns "de:en", from
// which `languageOfLocale` makes German.
std::string messageLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (value && *value)
            return value;
    }
    // The POSIX default locale, which the table maps to English.
    return "C";
}

}  // namespace Platform
