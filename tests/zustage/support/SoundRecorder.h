/*
 * Takes the place of the sound system in a test and appends event names to two public lists, which
 * the test reads afterwards. The remaining calls have no effect.
 */
#pragma once

#include "zustage/services/audio/IAudioSystem.h"

#include <string>
#include <vector>

namespace Testing {

/// An audio system that only notes which events are loaded and played.
class SoundRecorder final : public ZuStage::IAudioSystem {
public:
    void loadAudio(const std::string& event) override { loaded.push_back(event); }
    // The other two arguments are dropped. Repeated events are kept, in the order of the calls.
    void play(const std::string&, const std::string& event, bool) override { played.push_back(event); }

    void addChannel(const std::string&) override {}
    void setMasterVolume(float) override {}
    void setVolume(const std::string&, float) override {}
    void setMuted(const std::string&, bool) override {}
    void setMutedAll(bool) override {}
    // This and loadBankAudio return a default-made future and add nothing to the loaded list.
    ZuEngine::Future<bool> loadSound(const std::string&, const std::string&, float, bool) override { return {}; }
    ZuEngine::Future<bool> loadBankAudio(const std::string&) override { return {}; }
    void unloadSound(const std::string&) override {}
    void stop(const std::string&) override {}
    void playOneShot(const std::string&, float) override {}

    std::vector<std::string> loaded, played;
};

}  // namespace Testing
