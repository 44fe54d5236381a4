#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/core/Text.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

// The keys are in the players' preference files, so their spelling stays.
inline constexpr char OPTION_LANGUAGE[] = "OPTION_LANGUAGE";
inline constexpr char OPTION_MUSIC_VOLUME[] = "OPTION_MUSIC_VOLUME";
inline constexpr char OPTION_SOUND_VOLUME[] = "OPTION_SOUND_VOLUME";
inline constexpr char OPTION_POWERSAVE[] = "OPTION_POWERSAVE";  // minutes without input; 0 is never
inline constexpr char OPTION_SCIENTIFIC_NUMBER[] = "OPTION_SCIENTIFIC_NUMBER";
inline constexpr char OPTION_NOTIIFICATION[] = "OPTION_NOTIIFICATION";
inline constexpr char OPTION_ROUNDUP_LEVELING[] = "OPTION_ROUNDUP_LEVELING";

/// The player's options, as texts. They belong to the device and not to the profile: a change is stored and applied at
/// once, and no load or reset touches them.
class OptionsController {
public:
    static OptionsController& instance();

    MapPtr<std::string, std::string> prefercences() const;
    bool hasOption(const std::string& key) const;

    template <class T>
    void setPreference(const std::string& key, const T& value) {
        setText(key, toText(value));
    }

    // These throw KeyNotFoundException if there is no such option.
    std::string getPreferenceStr(const std::string& key) const;
    /// 0, after a failure in the log, if the text is no number.
    float getPreferenceFloat(const std::string& key) const;
    int getPreferenceInt(const std::string& key) const;
    /// Throws FormatException.
    bool getPreferenceBool(const std::string& key) const;

    /// Fires with the new minutes of OPTION_POWERSAVE, for the entry object's timer.
    const Event<int>& onPowerSaveChanged() const { return powerSaveChanged; }

    // Any key of the preference store, past the options and their effects
    static std::string getLocalPreference(const std::string& key, const std::string& defaultValue = {});
    static void setLocalPreference(const std::string& key, const std::string& value);

private:
    OptionsController();

    void setText(const std::string& key, std::string text);
    void onPreferenceChanged(const std::string& key, const std::string& newValue);

    std::shared_ptr<MutableMap<std::string, std::string>> preferences;
    Registration reg;
    SmartEvent<int> powerSaveChanged;
};

}  // namespace Kestin::Orvale
