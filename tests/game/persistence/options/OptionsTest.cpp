/*
 * Checks how options move between the stored preferences, the options controller and the parts of
 * the game that they steer: number format, audio, power saving and language. Values go in through
 * Preferences or setPreference, and the tests then look at the stored text and at the effect
 * separately. The controllers are singletons that outlast a test, so a test that depends on an
 * option sets it itself.
 */
#include "game/flow/entry/ProcessSetup.h"
#include "game/persistence/options/OptionsController.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "tests/game/support/Tables.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/DummyAudioSystem.h"
#include "zustage/services/language/LanguageManager.h"

#include <gtest/gtest.h>

namespace Kestin::Orvale {
namespace {

class OptionsTest : public testing::Test {
protected:
    // Languages and the data directory are ready before a test body first calls options(), which
    // reads stored preferences from there.
    OptionsTest() {
        Testing::provideGameLanguages();
        Application::openDataDirectory(directory.path());
    }

    static OptionsController& options() { return OptionsController::instance(); }

    TemporaryDirectory directory;
    Testing::LogCapture log;
};

TEST_F(OptionsTest, StoredValuesHoldFromTheStartAndDefaultsAreNotStored) {
    // Both are written past the controller, as if left by an earlier run. The first must take
    // effect without setPreference; the second is no number, so it reads as 0 and logs one
    // exception.
    Preferences::setString(OPTION_SCIENTIFIC_NUMBER, "True");
    Preferences::setString(OPTION_MUSIC_VOLUME, "loud");

    EXPECT_TRUE(options().getPreferenceBool(OPTION_NOTIIFICATION));
    EXPECT_FALSE(Preferences::hasKey(OPTION_NOTIIFICATION));
    EXPECT_TRUE(BigIntegerExtension::useScientificNotation);
    EXPECT_EQ(options().getPreferenceFloat(OPTION_MUSIC_VOLUME), 0);
    EXPECT_EQ(log.exceptions().size(), 1u);
}

TEST_F(OptionsTest, AChangeIsStoredAndAppliedButAnEmptyOneIsNot) {
    // Records the last volume set for each channel, so the comparison below also fails if a
    // channel is touched that should not be.
    struct Mixer : DummyAudioSystem {
        void setVolume(const std::string& channel, float value) override { volumes[channel] = value; }
        std::map<std::string, float> volumes;
    };
    const auto mixer = std::make_shared<Mixer>();
    AudioController::initialize(mixer, {});
    int powerSave = -1;
    const Registration watch = options().onPowerSaveChanged().register_([&](int minutes) { powerSave = minutes; });

    options().setPreference(OPTION_MUSIC_VOLUME, 0.25f);
    options().setPreference(OPTION_SOUND_VOLUME, 0.5f);
    options().setPreference(OPTION_SCIENTIFIC_NUMBER, true);
    // Listeners receive whole minutes: 2.5 arrives as 2.
    options().setPreference(OPTION_POWERSAVE, 2.5f);
    options().setPreference(OPTION_LANGUAGE, "English");
    // The empty value replaces the one in the controller, but neither the stored "0.25" nor the
    // mixer's volume changes.
    options().setPreference(OPTION_MUSIC_VOLUME, "");

    EXPECT_EQ(mixer->volumes, (std::map<std::string, float>{{"BGM", 0.25f}, {"SFX", 0.5f}}));
    EXPECT_TRUE(BigIntegerExtension::useScientificNotation);
    EXPECT_EQ(powerSave, 2);
    EXPECT_NE(LanguageManager::instance().currentLanguage(), nullptr);
    EXPECT_EQ(options().getPreferenceStr(OPTION_MUSIC_VOLUME), "");
    EXPECT_EQ(Preferences::getString(OPTION_MUSIC_VOLUME), "0.25");
    EXPECT_EQ(Preferences::getString(OPTION_SCIENTIFIC_NUMBER), "True");
}

TEST_F(OptionsTest, TheGameStartsInTheChosenLanguageOrElseInTheDevicesOwn) {
    // Not currentLanguage, which a language that an earlier test of the process applied would answer.
    const auto startUpLanguage = [] {
        ProcessSetup::chooseLanguage();
        const ZuLanguage* chosen = LanguageManager::instance().startUpLanguage();
        return chosen ? chosen->key : "none";
    };
    // The device's name for a language is not the game's key: "ChineseSimplified" has to lead to
    // "SimplifiedChinese".
    Application::setSystemLanguage("ChineseSimplified");
    options().setPreference(OPTION_LANGUAGE, "");  // none chosen yet, whatever an earlier test left in the options
    EXPECT_EQ(startUpLanguage(), "SimplifiedChinese");
    options().setPreference(OPTION_LANGUAGE, "German");
    EXPECT_EQ(Preferences::getString(OPTION_LANGUAGE), "German");
    EXPECT_EQ(startUpLanguage(), "German");
}

}  // namespace
}  // namespace Kestin::Orvale
