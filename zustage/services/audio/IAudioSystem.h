#pragma once

#include "zuengine/concurrent/Future.h"

#include <string>

namespace ZuStage {

namespace AudioChannels {

inline constexpr const char* BGM = "BGM";
inline constexpr const char* SFX = "SFX";
inline constexpr const char* UI = "UI";
inline constexpr const char* VO = "VO";
inline constexpr const char* TUTORIAL = "Tutorial";  // a bank, not a channel

}  // namespace AudioChannels

/// What the widgets need of the audio system.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void playOneShot(const std::string& eventId) = 0;
    virtual void loadAudio(const std::string& eventId) = 0;
};

/// Plays the events of sound banks, such as "event:/bgm", on named channels. A channel has a volume, can be muted and
/// plays one event at a time: starting another fades the first out.
class IAudioSystem : public IAudioManager {
public:
    virtual void addChannel(const std::string& channel) = 0;
    virtual void setMasterVolume(float value) = 0;
    virtual void setVolume(const std::string& channel, float value) = 0;
    virtual void setMuted(const std::string& channel, bool muted) = 0;
    virtual void setMutedAll(bool muted) = 0;

    // A load answers false for a broken bank, and fails if the bank cannot be fetched.
    virtual ZuEngine::Future<bool> loadSound(const std::string& channel, const std::string& soundName, float volume,
                                             bool loop) = 0;
    virtual ZuEngine::Future<bool> loadBankAudio(const std::string& bank) = 0;
    virtual void unloadSound(const std::string& soundName) = 0;
    void loadAudio(const std::string& eventId) override { loadSound(AudioChannels::UI, eventId, 1, false); }

    /// An event that is playing on the channel already goes on, unless `forceRestart` is set.
    virtual void play(const std::string& channel, const std::string& eventName, bool forceRestart = false) = 0;
    virtual void stop(const std::string& channel) = 0;

    /// Outside the channels, and so beyond their volumes. `timeScale` changes speed and pitch together.
    virtual void playOneShot(const std::string& eventId, float timeScale) = 0;
    void playOneShot(const std::string& eventId) override { playOneShot(eventId, 1); }
};

}  // namespace ZuStage
