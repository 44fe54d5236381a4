/*
 * Forwards the widgets' sound requests to one process-wide audio system, and drops them while the
 * held pointer is null.
 */
#include "zustage/services/audio/WidgetAudioManager.h"

#include "zustage/services/audio/IAudioSystem.h"

namespace ZuStage::WidgetAudioManager {
namespace {

std::shared_ptr<IAudioSystem>& audioSystem() {
    // Allocated once and never deleted, so calls made during static destruction still find it.
    static auto& system = *new std::shared_ptr<IAudioSystem>;
    return system;
}

}  // namespace

void setAudioManager(std::shared_ptr<IAudioSystem> system) {
    audioSystem() = std::move(system);
}

void playOneShot(const std::string& eventId) {
    if (audioSystem())
        audioSystem()->play(AudioChannels::UI, eventId);
}

void loadAudio(const std::string& eventId) {
    if (audioSystem())
        audioSystem()->loadAudio(eventId);
}

}  // namespace ZuStage::WidgetAudioManager
