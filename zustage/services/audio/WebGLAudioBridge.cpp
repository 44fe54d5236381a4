/*
 * Keeps one promise for the library's start and one per sound path, and settles them from the
 * library's callbacks. Callers get futures of those promises, so repeated requests join the same
 * attempt until it is rejected. The playback, volume and mute calls go straight to the installed
 * library and do not check that a start or load has succeeded.
 */
#include "zustage/services/audio/WebGLAudioBridge.h"

#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/core/Text.h"

namespace ZuStage {

using namespace ZuEngine;

void BrowserAudio::AudioBridge_init(std::function<void()>, OnText onFailure) {
    if (onFailure)
        onFailure("AudioBridge_init not support");
}

void BrowserAudio::AudioBridge_load(const std::string& soundPath, const std::string&, float, bool, OnText,
                                    OnLoadFailure onFailure) {
    if (onFailure)
        onFailure(soundPath, "AudioBridge_load not support.");
}

namespace WebGLAudioBridge {
namespace {

struct Bridge {
    std::unique_ptr<BrowserAudio> library = std::make_unique<BrowserAudio>();
    std::optional<Promise<bool>> initPromise;
    std::map<std::string, Promise<bool>> loadSoundPromiseDic;
};

Bridge& bridge() {
    static auto& instance = *new Bridge;
    return instance;
}

// Returns a copy of the promise; settling it settles the stored one, whose future load has handed
// out.
Promise<bool> loadOf(const std::string& soundPath) {
    const auto found = bridge().loadSoundPromiseDic.find(soundPath);
    if (found == bridge().loadSoundPromiseDic.end())
        throw Exception(formatText("Sound loading promise does not exist: {0}", soundPath));
    return found->second;
}

}  // namespace

void setLibrary(std::unique_ptr<BrowserAudio> library) {
    // Replaces the whole state, promises included, so the next initialize and load ask the new
    // library.
    bridge() = {.library = std::move(library)};
}

Future<bool> initialize() {
    std::optional<Promise<bool>>& promise = bridge().initPromise;
    if (!promise || promise->isRejected()) {
        // The callbacks hold their own copy, so a late answer settles the attempt it belongs to
        // and not a newer one.
        const Promise<bool> attempt = promise.emplace();
        bridge().library->AudioBridge_init(
            [attempt] { attempt.resolve(true); },
            [attempt](const std::string& error) { attempt.reject(formatText("Audio load failed: {0}", error)); });
    }
    return promise->future();
}

Future<bool> load(const std::string& soundPath, const std::string& busGroup, float baseVolume, bool loop) {
    // Keyed by path alone: while an earlier load stands, the bus group, volume and loop flag of
    // another call go unused.
    const auto [entry, isNew] = bridge().loadSoundPromiseDic.try_emplace(soundPath);
    if (isNew || entry->second.isRejected()) {
        // The new promise must be stored before the library is called: the callbacks look it up by
        // path, and BrowserAudio's own body fails before AudioBridge_load returns.
        entry->second = {};
        bridge().library->AudioBridge_load(
            soundPath, busGroup, baseVolume, loop, [](const std::string& path) { loadOf(path).resolve(true); },
            [](const std::string& path, const std::string& error) { loadOf(path).reject(error); });
    }
    return entry->second.future();
}

void addBusGroup(const std::string& busGroup) {
    bridge().library->AudioBridge_addBusGroup(busGroup);
}

void play(const std::string& soundPath) {
    bridge().library->AudioBridge_play(soundPath);
}

void playOneShot(const std::string& soundPath) {
    bridge().library->AudioBridge_playOneShot(soundPath);
}

void stop(const std::string& soundPath, bool allowFadeOut) {
    bridge().library->AudioBridge_stop(soundPath, allowFadeOut);
}

void setBusGroupVolume(const std::string& busGroup, float volume) {
    bridge().library->AudioBridge_setBusGroupVolume(busGroup, volume);
}

void setBusGroupMute(const std::string& busGroup, bool muted) {
    bridge().library->AudioBridge_setBusGroupMute(busGroup, muted);
}

void setSystemMute(bool muted) {
    bridge().library->AudioBridge_setSystemMute(muted);
}

void setSystemVolume(float volume) {
    bridge().library->AudioBridge_setSystemVolume(volume);
}

AudioSoundState getSoundState(const std::string& soundPath) {
    // The number is cast unchecked, so a library has to follow the enum's order: 0 is Unknown, 1
    // is Playing, and so on up to 4 for Stopping.
    return static_cast<AudioSoundState>(bridge().library->AudioBridge_getSoundState(soundPath));
}

}  // namespace WebGLAudioBridge
}  // namespace ZuStage
