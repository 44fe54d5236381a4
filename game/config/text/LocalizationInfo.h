#pragma once

#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/time/TimeSpan.h"

#include <span>
#include <string>
#include <string_view>

namespace Kestin::Orvale {

/// One text in every language. The two characters "\n" stand for a line break.
struct LocalizationInfo {
    std::string key;
    std::string English;
    std::string ChineseTraditional;
    std::string ChineseSimplified;
    std::string Japanese;
    std::string Korean;
    std::string Italian;
    std::string German;
    std::string French;
    std::string Portuguese;
    std::string Spanish;
    std::string Arabic;
    std::string Thai;
    std::string Malay;
    std::string Russian;
    std::string Indonesian;
};
BOOST_DESCRIBE_STRUCT(LocalizationInfo, (),
                      (key, English, ChineseTraditional, ChineseSimplified, Japanese, Korean, Italian, German, French,
                       Portuguese, Spanish, Arabic, Thai, Malay, Russian, Indonesian))

/// The column that a language's key selects.
struct LanguageColumn {
    std::string_view languageKey;
    std::string LocalizationInfo::*text;

    /// English comes first.
    static std::span<const LanguageColumn> all();
    /// Null for a language that the table does not know.
    static const LanguageColumn* of(std::string_view languageKey);
};

/// Every text that the player reads.
class LocalizationInfoManager
    : public ConfigInfoManager<LocalizationInfoManager, LocalizationInfo, &LocalizationInfo::key> {
public:
    /// In the current language. A missing key is logged and gives "ERR: " and the key.
    std::string getString(const std::string& key) const;
    std::string getTimerFormatString(const std::string& format) const { return getString("TimerFormat_" + format); }
    /// The duration in its two largest units.
    std::string localizedTimerFormatter(TimeSpan duration) const;

    /// Makes every LocalizationKey resolve through this table.
    void onLoadComplete();
};

}  // namespace Kestin::Orvale
