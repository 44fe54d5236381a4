/*
 * Keeps the options as texts in an observable map, filled from the device's preference store, and
 * carries each change to the store and to the system it concerns. A write enters through setText
 * and ends in the map; the map's listener, onPreferenceChanged, then stores the text and applies
 * it. The typed getters parse the text anew at each call, so the map is the one source of an
 * option's value.
 */
#include "game/persistence/options/OptionsController.h"

#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/language/LanguageManager.h"

#include <cmath>
#include <utility>

namespace Kestin::Orvale {
namespace {

void setVolume(const char* channel, float volume) {
    // There may be no audio system; the volume is then dropped here, while the option keeps its
    // value.
    if (IAudioSystem* audio = AudioController::instance())
        audio->setVolume(channel, volume);
}

}  // namespace

OptionsController& OptionsController::instance() {
    // Made at the first call and never deleted, so it can still be used while other statics are
    // being destroyed at exit.
    static auto& controller = *new OptionsController;
    return controller;
}

OptionsController::OptionsController() : preferences(MutableMap<std::string, std::string>::create()) {
    const std::pair<std::string, std::string> defaults[] = {
        {OPTION_LANGUAGE, Application::systemLanguage()},
        {OPTION_MUSIC_VOLUME, "1"},
        {OPTION_SOUND_VOLUME, "1"},
        {OPTION_POWERSAVE, "10"},
        {OPTION_SCIENTIFIC_NUMBER, "False"},
        {OPTION_NOTIIFICATION, "True"},
        {OPTION_ROUNDUP_LEVELING, "False"},
    };
    // The text in the list is the fallback handed to the store for a key that it does not hold.
    for (const auto& [key, text] : defaults)
        preferences->add(key, getLocalPreference(key, text));

    // A damaged value must not keep the game from starting.
    BigIntegerExtension::useScientificNotation =
        tryParseBool(getPreferenceStr(OPTION_SCIENTIFIC_NUMBER)).value_or(false);

    // Registered after the map is filled, so the adds above do not pass through the listener one
    // by one.
    reg = preferences->registerNewValue([this](const std::string& key, const std::string& newValue,
                                               const std::string&) { onPreferenceChanged(key, newValue); });
}

MapPtr<std::string, std::string> OptionsController::prefercences() const {
    return preferences;
}

bool OptionsController::hasOption(const std::string& key) const {
    return preferences->ContainsKey(key);
}

void OptionsController::setText(const std::string& key, std::string text) {
    preferences->upsert(key, std::move(text));
}

std::string OptionsController::getPreferenceStr(const std::string& key) const {
    return preferences->at(key);
}

float OptionsController::getPreferenceFloat(const std::string& key) const {
    const std::string text = getPreferenceStr(key);
    try {
        return parseFloat(text);
    } catch (const Exception&) {
        Logging::logException(std::current_exception());
        return 0;
    }
}

int OptionsController::getPreferenceInt(const std::string& key) const {
    // Rounds to the nearest whole number, and by default a half goes to the even one: "2.5" gives
    // 2 and "3.5" gives 4. A plain cast would be undefined for a float outside the range of int.
    return saturateTo<int>(std::nearbyint(getPreferenceFloat(key)));
}

bool OptionsController::getPreferenceBool(const std::string& key) const {
    return parseBool(getPreferenceStr(key));
}

std::string OptionsController::getLocalPreference(const std::string& key, const std::string& defaultValue) {
    return Preferences::getString(key, defaultValue);
}

void OptionsController::setLocalPreference(const std::string& key, const std::string& value) {
    Preferences::setString(key, value);
    Preferences::save();
}

void OptionsController::onPreferenceChanged(const std::string& key, const std::string& newValue) {
    // An empty text is neither stored nor applied, so the device keeps its last text for the next
    // start.
    if (newValue.empty())
        return;
    // Only an IOException is held back here, so that a failed write does not stop the change from
    // taking effect below.
    try {
        setLocalPreference(key, newValue);
    } catch (const IOException&) {
        Logging::logException(std::current_exception());  // the option still holds, and is written again on pause
    }

    // The getters read the map again instead of newValue, so the map must hold the new text before
    // its listeners run. The notification and round-up options have no branch, as they are only
    // stored here.
    if (key == OPTION_SOUND_VOLUME)
        setVolume(AudioChannels::SFX, getPreferenceFloat(key));
    else if (key == OPTION_MUSIC_VOLUME)
        setVolume(AudioChannels::BGM, getPreferenceFloat(key));
    else if (key == OPTION_LANGUAGE)
        LanguageManager::instance().setLanguage(newValue);
    else if (key == OPTION_SCIENTIFIC_NUMBER)
        BigIntegerExtension::useScientificNotation = getPreferenceBool(key);
    else if (key == OPTION_POWERSAVE)
        powerSaveChanged.fire(getPreferenceInt(key));
}

}  // namespace Kestin::Orvale
