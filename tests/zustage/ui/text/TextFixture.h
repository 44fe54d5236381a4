/*
 * Sets up the text tests: two languages, a string table that answers in the current one, and
 * helpers to provide assets from markup, change the language and read a label. A test fills the
 * element's properties, builds a BoundTemplate on it and compares textOf with what it expects.
 */
#pragma once

#include "../BoundTemplate.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Markup.h"
#include "platform/text/Label.h"
#include "tests/support/LogCapture.h"
#include "tests/zustage/support/Language.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/time/Clock.h"
#include "zustage/services/language/LanguageManager.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace Testing {

/// A game in English and German, with a small string table.
class TextFixture : public testing::Test {
protected:
    TextFixture() {
        provide("ZuLanguageSettings", R"(
            <ZuLanguageSettings><settings><item key="English"/><item key="German"/></settings></ZuLanguageSettings>)");
        startInLanguage("English");
        // The current language is looked up on each call, so a text read again after a change
        // comes out in the new one; without a language, or in one other than German, it is
        // English. A key missing from the table makes at throw instead of yielding an empty text.
        ZuEngine::LocalizationKey::setGetFunction([](const std::string& key) {
            static const std::map<std::string, std::pair<std::string, std::string>> table{
                {"level", {"Level {level}", "Stufe {level}"}},
                {"locked", {"Opens at {level}", "Ab {level}"}},
                {"clock", {"M:SS", "M \\Min"}},
                {"pip", {"Pip", "Pipp"}},
                {"share", {"{0} of income", "{0} des Einkommens"}},
                {"timeFormatter_daySeparator", {"d ", "T "}},
                {"timeFormatter_hourSeparator", {"h ", "Std "}},
                {"timeFormatter_minuteSeparator", {"m ", "Min "}},
                {"timeFormatter_secondSeparator", {"s", "Sek"}},
                {"timeFormatter_millisecondSeparator", {"ms", "ms"}}};
            const auto& [english, german] = table.at(key);
            const ZuStage::ZuLanguage* language = ZuStage::LanguageManager::instance().currentLanguage();
            return language && language->key == "German" ? german : english;
        });
    }
    /// A test may put the clock on a source of its own; the next meets the device's again.
    ~TextFixture() override { ZuEngine::Clock::setSource({}); }

    // Fails a test that logged an exception, even if its own checks passed. Logged errors are left
    // to the test.
    void TearDown() override { EXPECT_THAT(log.exceptions(), testing::IsEmpty()); }

    // Registers the asset under its path and returns it, so that a test can compare it by identity
    // later.
    static std::shared_ptr<Platform::Asset> provide(const std::string& path, std::string_view xml) {
        const auto asset = Platform::ComponentRegistry::readDataAsset(Platform::Markup::parse(xml, path));
        asset->setName(path);
        Platform::Assets::provide(path, asset);
        return asset;
    }
    static void speak(std::string_view language) { ZuStage::LanguageManager::instance().setLanguage(language); }
    static const std::string& textOf(const BoundTemplate& view, std::string_view path = {}) {
        return view.get<Platform::Label>(path).text();
    }

    // Members are built before the constructor's body runs, so the capture already exists while
    // the languages are set up.
    LogCapture log;
    ZuStage::UIElement element;
};

}  // namespace Testing
