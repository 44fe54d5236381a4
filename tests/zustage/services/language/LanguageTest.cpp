/*
 * Drives the shared language manager through switches and records what its handlers hear. A switch
 * calls the pre-change handlers, then takes effect and calls the change handlers; with a loader
 * set, it waits for the loader's future. Other cases check that error texts follow the current
 * language and how device languages map to those of the game.
 */
#include "tests/zustage/support/Language.h"
#include "tests/platform/support/TestContent.h"
#include "tests/support/LogCapture.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/services/language/LocalizedException.h"

#include <gmock/gmock.h>

#include <deque>

namespace {

using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;

class LanguageTest : public Test {
protected:
    LanguageTest() {
        Testing::openTestContent();
        Testing::startInLanguage("English");
        languages.setStartUpLanguage("English");
        // Not a lasting handler, which would outlive the test.
        heard = languages.registerOnLanguageChange(
            [this](const ZuLanguage& language) { events.push_back("to " + language.key); });
    }

    Testing::LogCapture log;
    LanguageManager& languages = LanguageManager::instance();
    std::vector<std::string> events;
    // Declared after the events it writes to, so it is released before they are destroyed.
    Registration heard;
};

TEST_F(LanguageTest, ASwitchIsAnnouncedOnceAndAnUnknownKeyMeansTheDefault) {
    // Runs while the old language is still current, which is why it can name the one being left.
    const Registration before =
        languages.registerPreLanguageChange([this] { events.push_back("from " + languages.currentLanguage()->key); });
    // The second request names the current language and announces nothing. The third differs in
    // case, matches no key and so leads to the default, English.
    for (const char* key : {"French", "French", "french"})
        languages.setLanguage(key);
    EXPECT_THAT(events, ElementsAre("from English", "to French", "from French", "to English"));
}

TEST_F(LanguageTest, OnlyTheLatestRequestIsApplied) {
    // A deque leaves earlier promises where they are as more are added, so each can be settled
    // later by its index.
    std::deque<Promise<>> loads;
    LanguageManager::setLanguageLoader([&](const ZuLanguage&) { return loads.emplace_back().future(); });
    languages.setLanguage("Pirate");
    languages.setLanguage("French");
    // This load belongs to a request that French has replaced, so its success must not change the
    // language.
    loads[0].resolve();
    EXPECT_TRUE(languages.future().isSuccess());
    EXPECT_THAT(events, IsEmpty());
    loads[1].reject("no font");
    EXPECT_THAT(log.exceptions(), ElementsAre(HasSubstr("no font")));

    // English is still current after the failed load, so this asks the loader for nothing and
    // French gets index 2.
    languages.setLanguage("English");
    languages.setLanguage("French");
    loads[2].resolve();
    EXPECT_THAT(events, ElementsAre("to French"));
}

TEST_F(LanguageTest, AFailureIsTranslatedWhenItIsRead) {
    // Created under English but read under French. The suffix in the text shows that translation
    // happens on reading.
    const auto failure = std::make_exception_ptr(LocalizedException::NetworkError());
    LocalizationKey::setGetFunction(
        [&languages = languages](const std::string& key) { return key + languages.currentLanguage()->suffix; });
    languages.setLanguage("French");
    EXPECT_EQ(messageOf(failure), "Exception_WebRequest_NetworkError_fr");
    EXPECT_STREQ(BypassLocalizedException("abc").what(), "abc");
}

TEST_F(LanguageTest, DeviceLanguagesMapToOurs) {
    EXPECT_EQ(ZuLanguageSettings::convertToSupportedLanguage("French").key, "French");
    EXPECT_EQ(ZuLanguageSettings::convertToSupportedLanguage("Unknown").key, "English");
    EXPECT_EQ(LocalizationExtension::toLocalizedString("German"), "Deutsch");
    // A name without an entry comes back as it is.
    EXPECT_EQ(LocalizationExtension::toLocalizedString("Dutch"), "Dutch");
}

// Stands outside the fixture because that one opens the test content, and here there must be no
// settings resource.
TEST(LanguageSettingsTest, WithoutTheResourceThereIsEnglish) {
    EXPECT_THAT(ZuLanguageSettings::getLanguageKeys(), ElementsAre("", "English"));
}

}  // namespace
