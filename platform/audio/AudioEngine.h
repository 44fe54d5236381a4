#pragma once

#include "platform/audio/SoundBank.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Voice;

/// One playing of an event, which can be stopped and started again. Dropping the handle lets it play to its end.
/// Every operation on an instance that is not valid does nothing.
class EventInstance {
public:
    enum class State { Stopped, Playing, Stopping };

    EventInstance() = default;

    /// False if the event was unknown, or its bank has been unloaded since.
    bool isValid() const;
    State state() const;

    /// From the beginning, also while it plays.
    void start() const;
    /// Fades out over the time that the event gives.
    void stop() const;
    void setVolume(float volume) const;
    /// Changes the speed with it; 1 is as recorded.
    void setPitch(float pitch) const;

private:
    friend class AudioEngine;

    explicit EventInstance(std::shared_ptr<Voice> voice) : voice(std::move(voice)) {}

    std::shared_ptr<Voice> voice;
};

/// Holds the loaded sound banks and mixes the events that play. An output pulls the mix on a thread of its own;
/// everything else is for the main thread. Without an output, sounds run their course in silence.
class AudioEngine {
public:
    static AudioEngine& instance();

    /// Throws FormatException for a damaged bank. One that is loaded already stays as it is.
    void loadBank(const std::string& name, std::string_view bytes);
    bool isBankLoaded(const std::string& name) const { return banks.contains(name); }
    /// Instances of its events fade out and are no longer valid.
    void unloadBank(const std::string& name);

    /// Logs a warning and gives an invalid instance if no loaded bank has the event.
    EventInstance createInstance(const std::string& event);

    /// A bus scales the events beneath its path: "bus:/" all of them, "bus:/Tutorial/" those of "event:/Tutorial/".
    void setBusVolume(std::string_view bus, float volume);

    // For the output

    void setHasOutput(bool present) { hasOutput = present; }
    /// Fills the buffer with the next mono samples, at the rate of the sounds. Any thread.
    void mix(std::span<std::int16_t> output);

private:
    friend class EventInstance;

    AudioEngine();

    std::shared_ptr<const Sound> find(const std::string& event) const;
    float busVolumeOf(const Sound& sound) const;
    void endFrame();

    std::map<std::string, std::vector<std::shared_ptr<const Sound>>> banks;
    bool hasOutput = false;

    std::mutex lock;                          // guards what follows, and the insides of every voice
    std::map<std::string, float> busVolumes;  // by the start of the events' names
    std::vector<std::shared_ptr<Voice>> sounding;
    std::vector<float> sum;
};

}  // namespace Platform
