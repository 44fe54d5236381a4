#pragma once

#include "zustage/services/language/LanguageManager.h"

#include <string_view>

namespace Testing {

/// Puts the game's texts in the language that a test assumes, at once, whatever an earlier test of the same process
/// switched to, and with no loader of that test's left to hold the switch back. Until a language is chosen the texts
/// are in the default one, English, and then the list of languages is not read: the first look at it keeps it, so a
/// test that provides its own list still gets it.
inline void startInLanguage(std::string_view key) {
    ZuStage::LanguageManager& languages = ZuStage::LanguageManager::instance();
    ZuStage::LanguageManager::setLanguageLoader({});
    const ZuStage::ZuLanguage* current = languages.currentLanguage();
    if (current ? current->key != key : key != "English")
        languages.setLanguage(key);
}

}  // namespace Testing
