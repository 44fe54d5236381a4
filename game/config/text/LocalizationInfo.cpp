/*
 * Finds the text for a key in the current language and supplies it to every LocalizationKey. The
 * language's key selects a column, the column's member pointer reads the text from the row, and
 * the text then gets its line breaks and, for Arabic, its shaping. The language is read anew on
 * each call, so nothing here has to be refreshed when it changes.
 */
#include "game/config/text/LocalizationInfo.h"

#include "platform/text/ArabicShaping.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/language/LanguageManager.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

// English must stay first, as LanguageColumn::all promises. The keys are matched exactly against
// those of the language manager, and some differ from the member's name, such as
// "TraditionalChinese" and ChineseTraditional.
constexpr LanguageColumn columns[]{
    {"English", &LocalizationInfo::English},
    {"TraditionalChinese", &LocalizationInfo::ChineseTraditional},
    {"SimplifiedChinese", &LocalizationInfo::ChineseSimplified},
    {"Japanese", &LocalizationInfo::Japanese},
    {"Korean", &LocalizationInfo::Korean},
    {"Italian", &LocalizationInfo::Italian},
    {"German", &LocalizationInfo::German},
    {"French", &LocalizationInfo::French},
    {"Portuguese", &LocalizationInfo::Portuguese},
    {"Spanish", &LocalizationInfo::Spanish},
    {"Arabic", &LocalizationInfo::Arabic},
    {"Thai", &LocalizationInfo::Thai},
    {"Malay", &LocalizationInfo::Malay},
    {"Russian", &LocalizationInfo::Russian},
    {"Indonesian", &LocalizationInfo::Indonesian},
};

const ZuLanguage& currentLanguage() {
    // Listing the languages would need the shipped resources, which whoever has chosen none may not have opened.
    static const ZuLanguage beforeStartUp{.key = "English", .localizedName = "English"};
    // Null until a language is chosen; texts are then given in English.
    const ZuLanguage* chosen = LanguageManager::instance().currentLanguage();
    return chosen ? *chosen : beforeStartUp;
}

std::string withLineBreaks(std::string text) {
    // Two characters become one, so the search goes on at the next position, just behind the new
    // line break.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::span<const LanguageColumn> LanguageColumn::all() {
    return columns;
}

const LanguageColumn* LanguageColumn::of(std::string_view languageKey) {
    const auto* found = std::ranges::find(columns, languageKey, &LanguageColumn::languageKey);
    return found == std::end(columns) ? nullptr : found;
}

std::string LocalizationInfoManager::getString(const std::string& key) const {
    const ZuLanguage& language = currentLanguage();
    const LocalizationInfo* row = tryGetValue(key);
    // A missing row gives "ERR: " and an unsupported language "ERROR: ", so the text on screen
    // tells the two apart. The player sees the key, and nothing is thrown.
    if (!row) {
        Logging::logError("Localization Key not found: " + key + " in " + language.localizedName);
        return "ERR: " + key;
    }
    const LanguageColumn* column = LanguageColumn::of(language.key);
    if (!column) {
        LogUtil::logError("Localization Language not supported: " + language.key);
        return "ERROR: " + key;
    }
    const std::string text = withLineBreaks(row->*column->text);
    // Shaping comes last, so that it works on text with real line breaks.
    return column->text == &LocalizationInfo::Arabic ? shapeArabic(text) : text;
}

// Tests the units from the largest down and drops what is smaller than the two shown: 1 day, 3
// hours and 20 minutes shows 1 and 3. Below a minute only the seconds are shown, so a duration of
// zero shows 0.
std::string LocalizationInfoManager::localizedTimerFormatter(TimeSpan duration) const {
    if (duration.days() >= 1)
        return formatText(getTimerFormatString("DdHh"), duration.days(), duration.hours());
    if (duration.hours() >= 1)
        return formatText(getTimerFormatString("HhMm"), duration.hours(), duration.minutes());
    if (duration.minutes() >= 1)
        return formatText(getTimerFormatString("MmSs"), duration.minutes(), duration.seconds());
    return formatText(getTimerFormatString("Ss"), duration.seconds());
}

void LocalizationInfoManager::onLoadComplete() {
    // The function keeps a pointer to this manager, which therefore must outlive every lookup
    // through a LocalizationKey.
    LocalizationKey::setGetFunction([this](const std::string& key) { return getString(key); });
}

}  // namespace Kestin::Orvale
