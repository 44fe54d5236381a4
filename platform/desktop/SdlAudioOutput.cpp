#include "platform/desktop/SdlAudioOutput.h"

#include "platform/audio/AudioEngine.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {
namespace {

constexpr int bufferSamples = 1024;

void pullMix(void*, Uint8* stream, int byteCount) {
    AudioEngine::instance().mix({reinterpret_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
}

}  // namespace

void SdlAudioOutput::open() {
    SceneObject& host = SceneObject::create("AudioOutput");
    host.keepAcrossScenes();
    host.addComponent<SdlAudioOutput>();
}

void SdlAudioOutput::onCreate() {
    connect();
}

void SdlAudioOutput::onDestroy() {
    disconnect();
}

// The device is closed rather than fed silence, so that a minimised game wakes no thread.
void SdlAudioOutput::onApplicationPause(bool paused) {
    if (paused)
        disconnect();
    else
        connect();
}

void SdlAudioOutput::connect() {
    if (connected)
        return;
    // No change of format is allowed: SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(Sound::sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
        ZuEngine::LogUtil::logWarning(std::string("There will be no sound: ") + Mix_GetError());
        return;
    }
    connected = true;
    AudioEngine::instance().setHasOutput(true);
    Mix_HookMusic(pullMix, nullptr);
}

void SdlAudioOutput::disconnect() {
    if (!connected)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    connected = false;
    AudioEngine::instance().setHasOutput(false);
}

}  // namespace Platform
