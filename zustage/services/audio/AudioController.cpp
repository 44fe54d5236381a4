/*
 * Keeps one shared audio system behind a single pointer that initialize fills and the play and
 * stop actions read each time they run. The actions may be created before initialize, since they
 * capture names rather than the system.
 */
#include "zustage/services/audio/AudioController.h"

#include "zustage/services/audio/WidgetAudioManager.h"

namespace ZuStage::AudioController {
namespace {

std::shared_ptr<IAudioSystem>& installed() {
    static auto& system = *new std::shared_ptr<IAudioSystem>;
    return system;
}

}  // namespace

void initialize(std::shared_ptr<IAudioSystem> audioSystem,
                const std::vector<std::pair<std::string, float>>& channelVolumes) {
    for (const auto& [channel, volume] : channelVolumes) {
        audioSystem->addChannel(channel);
        audioSystem->setVolume(channel, volume);
    }
    // Installed once the channels have their volumes, so nobody gets a half-configured system from
    // instance().
    installed() = audioSystem;
    WidgetAudioManager::setAudioManager(audioSystem);
    // The returned futures are dropped, so initialize does not wait for the banks.
    for (const char* bank : {"Master", "Master.strings", "UI"})
        audioSystem->loadBankAudio(bank);
}

IAudioSystem* instance() {
    return installed().get();
}

std::function<void()> createPlayAction(std::string channel, std::string eventName) {
    return [channel = std::move(channel), eventName = std::move(eventName)] {
        if (instance())
            instance()->play(channel, eventName);
    };
}

std::function<void()> createStopAction(std::string channel) {
    return [channel = std::move(channel)] {
        if (instance())
            instance()->stop(channel);
    };
}

}  // namespace ZuStage::AudioController
