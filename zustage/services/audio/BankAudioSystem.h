#pragma once

#include "platform/audio/AudioEngine.h"
#include "zuengine/foundation/core/SlotDictionary.h"
#include "zustage/services/audio/IAudioSystem.h"

#include <map>
#include <string>

namespace ZuStage {

struct AudioSystemCreateParam {
    virtual ~AudioSystemCreateParam() = default;
};

struct BankAudioSystemParam : AudioSystemCreateParam {
    explicit BankAudioSystemParam(std::string soundBankPath) : soundBankPath(std::move(soundBankPath)) {}

    std::string soundBankPath;  // the asset folder of the banks
};

/// The audio system that is heard: channels over the audio engine, with banks that arrive as assets.
class BankAudioSystem final : public IAudioSystem {
public:
    /// Throws ArgumentException unless the parameter is a BankAudioSystemParam.
    BankAudioSystem(const AudioSystemCreateParam& param, std::string masterBus);

    void addChannel(const std::string& channel) override;
    void setMasterVolume(float value) override;
    void setVolume(const std::string& channel, float value) override;
    void setMuted(const std::string& channel, bool muted) override;
    void setMutedAll(bool muted) override;

    ZuEngine::Future<bool> loadSound(const std::string& channel, const std::string& soundName, float volume,
                                     bool loop) override;
    ZuEngine::Future<bool> loadBankAudio(const std::string& bank) override;
    void unloadSound(const std::string& soundName) override;

    void play(const std::string& channel, const std::string& eventName, bool forceRestart = false) override;
    void stop(const std::string& channel) override;
    void playOneShot(const std::string& eventId, float timeScale) override;
    using IAudioSystem::playOneShot;

private:
    using FailureReport = void (*)(const std::string& bank, const std::exception_ptr& cause);

    ZuEngine::Future<bool> loadBank(const std::string& bank, FailureReport report) const;
    /// Not valid if the channel has played nothing yet.
    Platform::EventInstance currentInstance(const std::string& channel) const;
    void applyVolume(const std::string& channel);

    ZuEngine::SlotDictionary<std::string, std::string> currentEvents;  // by channel
    std::map<std::string, Platform::EventInstance> cachedEvents;
    std::map<std::string, float> channelVolumes;
    std::map<std::string, bool> mutedVolumes;
    std::string soundBankPath;
    std::string masterBus;
};

}  // namespace ZuStage
