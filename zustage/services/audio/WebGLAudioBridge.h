#pragma once

#include "zuengine/concurrent/Future.h"

#include <functional>
#include <memory>
#include <string>

namespace ZuStage {

enum class AudioSoundState { Unknown, Playing, Stopped, Starting, Stopping };

/// The entry points of a browser's audio library. These bodies are those of a build without one, as the desktop's is:
/// starting and loading fail at once, and the rest has nothing to act on.
class BrowserAudio {
public:
    using OnText = std::function<void(const std::string&)>;
    using OnLoadFailure = std::function<void(const std::string& soundPath, const std::string& error)>;

    virtual ~BrowserAudio() = default;

    virtual void AudioBridge_init(std::function<void()> onSuccess, OnText onFailure);
    virtual void AudioBridge_load(const std::string& soundPath, const std::string& busGroup, float baseVolume,
                                  bool loop, OnText onSuccess, OnLoadFailure onFailure);
    virtual void AudioBridge_addBusGroup(const std::string& /*busGroup*/) {}
    virtual void AudioBridge_play(const std::string& /*soundPath*/) {}
    virtual void AudioBridge_playOneShot(const std::string& /*soundPath*/) {}
    virtual void AudioBridge_stop(const std::string& /*soundPath*/, bool /*allowFadeOut*/) {}
    virtual void AudioBridge_setBusGroupVolume(const std::string& /*busGroup*/, float /*volume*/) {}
    virtual void AudioBridge_setBusGroupMute(const std::string& /*busGroup*/, bool /*muted*/) {}
    virtual void AudioBridge_setSystemMute(bool /*muted*/) {}
    virtual void AudioBridge_setSystemVolume(float /*volume*/) {}
    virtual int AudioBridge_getSoundState(const std::string& /*soundPath*/) { return 0; }
};

/// Turns the callbacks of a browser's audio library into futures. A start or a load that is running or has succeeded
/// is shared by all who ask; one that has failed is tried again.
namespace WebGLAudioBridge {

void setLibrary(std::unique_ptr<BrowserAudio> library);

ZuEngine::Future<bool> initialize();
ZuEngine::Future<bool> load(const std::string& soundPath, const std::string& busGroup, float baseVolume, bool loop);

void addBusGroup(const std::string& busGroup);
void play(const std::string& soundPath);
void playOneShot(const std::string& soundPath);
void stop(const std::string& soundPath, bool allowFadeOut);
void setBusGroupVolume(const std::string& busGroup, float volume);
void setBusGroupMute(const std::string& busGroup, bool muted);
void setSystemMute(bool muted);
void setSystemVolume(float volume);
AudioSoundState getSoundState(const std::string& soundPath);

}  // namespace WebGLAudioBridge
}  // namespace ZuStage
