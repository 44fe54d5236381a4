#pragma once

#include "zustage/services/audio/IAudioSystem.h"

namespace ZuStage {

/// The audio system of a game whose audio engine is switched off: it logs what it is asked, and every load says false.
class DummyAudioSystem : public IAudioSystem {
public:
    DummyAudioSystem();

    void addChannel(const std::string& channel) override;
    void setMasterVolume(float) override {}
    void setVolume(const std::string&, float) override {}
    void setMuted(const std::string&, bool) override {}
    void setMutedAll(bool) override {}

    ZuEngine::Future<bool> loadSound(const std::string& channel, const std::string& soundName, float volume,
                                     bool loop) override;
    ZuEngine::Future<bool> loadBankAudio(const std::string& bank) override;
    void unloadSound(const std::string&) override {}

    void play(const std::string& channel, const std::string& eventName, bool forceRestart = false) override;
    void stop(const std::string& channel) override;
    void playOneShot(const std::string& eventId, float timeScale) override;
    using IAudioSystem::playOneShot;
};

}  // namespace ZuStage
