/*
 * Plays sounds by adding the samples of the sounding voices into one buffer. Handles and the list
 * of sounding voices share each voice: starting puts it on the list, mixing moves it along, and
 * the end of the frame takes it off once it has stopped. The lock guards what the output's thread
 * touches, namely the voices, the list and the bus volumes. The banks are left to the main thread
 * and are read without it. The lock is not recursive, so nothing that takes it may be called while
 * it is held.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace Platform {

using State = EventInstance::State;

struct Voice {
    /// Adds to the sum, moving on in the sound.
    void render(std::span<float> sum, float busVolume);
    /// Moves on without being heard.
    void skip(double seconds);
    void wrapOrEnd();

    std::shared_ptr<const Sound> sound;  // may outlast its bank, to fade out
    State state = State::Stopped;
    double position = 0;  // in samples of the sound
    float pitch = 1;
    float volume = 1;
    float fade = 1;
    std::optional<float> gain;  // follows the volume over a few milliseconds, since a jump would click
};

void Voice::render(std::span<float> sum, float busVolume) {
    const std::vector<std::int16_t>& samples = sound->samples;
    // Fading counts output samples, whatever the pitch: half a second is 16000 steps of 1/16000.
    // The minimum of 1 lets a sound without a fade end after one sample instead of dividing by
    // zero.
    const float fadeStep = 1 / std::max(1.f, sound->fadeOutSeconds * Sound::sampleRate);
    // A change of the gain by 1 is spread over 320 samples, which is 10 ms.
    const float target = volume * busVolume, gainStep = 1 / (0.01f * Sound::sampleRate);
    float level = gain.value_or(target);

    for (std::size_t at = 0; at < sum.size() && state != State::Stopped; ++at) {
        const auto index = static_cast<std::size_t>(position);
        // The last sample is blended with the first, so that a loop closes without a gap.
        const float next = samples[(index + 1) % samples.size()];
        level += std::clamp(target - level, -gainStep, gainStep);
        sum[at] +=
            std::lerp(static_cast<float>(samples[index]), next, static_cast<float>(position - index)) * level * fade;
        position += pitch;
        if (state == State::Stopping)
            fade -= fadeStep;
        // This has to follow each step, because the next round reads at the position without
        // checking it.
        wrapOrEnd();
    }
    gain = level;
}

void Voice::skip(double seconds) {
    position += seconds * pitch * Sound::sampleRate;
    if (state == State::Stopping)
        fade -= static_cast<float>(seconds) / std::max(sound->fadeOutSeconds, 1e-6f);
    wrapOrEnd();
}

void Voice::wrapOrEnd() {
    const auto length = static_cast<double>(sound->samples.size());
    // A remainder rather than one subtraction, since a high pitch or a long skipped frame can pass
    // the end several times over.
    if (position >= length && sound->loop)
        position = std::fmod(position, length);
    if (position >= length || fade <= 0)
        state = State::Stopped;
}

bool EventInstance::isValid() const {
    // Compares the sound itself, not just its name: a bank that is unloaded and loaded again holds
    // new sounds, so older instances stay invalid.
    return voice && AudioEngine::instance().find(voice->sound->event) == voice->sound;
}

State EventInstance::state() const {
    const std::scoped_lock held(AudioEngine::instance().lock);
    return voice ? voice->state : State::Stopped;
}

void EventInstance::start() const {
    if (!isValid())
        return;
    AudioEngine& engine = AudioEngine::instance();
    const std::scoped_lock held(engine.lock);
    voice->state = State::Playing;
    voice->position = 0;
    voice->fade = 1;
    // Without a remembered gain the first sample starts at the full target instead of gliding from
    // the last playing's level.
    voice->gain.reset();
    // A voice may be on the list only once, or each mix would add it and move it on twice. One
    // that stopped earlier in this frame can still be there.
    if (std::ranges::find(engine.sounding, voice) == engine.sounding.end())
        engine.sounding.push_back(voice);
}

void EventInstance::stop() const {
    const std::scoped_lock held(AudioEngine::instance().lock);
    if (voice && voice->state == State::Playing)
        voice->state = State::Stopping;
}

void EventInstance::setVolume(float volume) const {
    const std::scoped_lock held(AudioEngine::instance().lock);
    if (voice)
        voice->volume = volume > 0 ? std::min(volume, 4.f) : 0;
}

void EventInstance::setPitch(float pitch) const {
    const std::scoped_lock held(AudioEngine::instance().lock);
    if (voice)
        voice->pitch = pitch > 0.01f ? std::min(pitch, 100.f) : 0.01f;
}

AudioEngine::AudioEngine() {
    FrameLoop::addSystem(FrameLoop::Phase::End, [this] { endFrame(); });
}

AudioEngine& AudioEngine::instance() {
    // Never destroyed, so the pointer that the constructor gives to the frame loop stays good.
    static auto& engine = *new AudioEngine;
    return engine;
}

void AudioEngine::loadBank(const std::string& name, std::string_view bytes) {
    if (isBankLoaded(name))
        return;
    // Decoding comes before the entry is made: if it throws, no empty bank is left behind that
    // would count as loaded.
    std::vector<Sound> sounds = SoundBank::decode(bytes);
    auto& bank = banks[name];
    for (Sound& sound : sounds)
        bank.push_back(std::make_shared<const Sound>(std::move(sound)));
}

void AudioEngine::unloadBank(const std::string& name) {
    // Declared before the lock and so destroyed after it is released: sounds that no voice holds
    // are freed without keeping the output waiting.
    const auto bank = banks.extract(name);
    if (!bank)
        return;
    const std::scoped_lock held(lock);
    for (const auto& voice : sounding)
        if (voice->state == State::Playing && std::ranges::count(bank.mapped(), voice->sound) > 0)
            voice->state = State::Stopping;
}

std::shared_ptr<const Sound> AudioEngine::find(const std::string& event) const {
    for (const auto& [name, sounds] : banks)
        for (const auto& sound : sounds)
            if (sound->event == event)
                return sound;
    return nullptr;
}

EventInstance AudioEngine::createInstance(const std::string& event) {
    auto sound = find(event);
    if (sound)
        return EventInstance(std::make_shared<Voice>(Voice{.sound = std::move(sound)}));
    ZuEngine::LogUtil::logWarning("No loaded sound bank has " + event);
    return {};
}

void AudioEngine::setBusVolume(std::string_view bus, float volume) {
    const std::scoped_lock held(lock);
    // Keeps what follows the colon: "bus:/Tutorial/" becomes "event:/Tutorial/". Without a colon,
    // find gives npos, which wraps to 0 and keeps the whole text.
    busVolumes["event:" + std::string(bus.substr(bus.find(':') + 1))] = volume > 0 ? std::min(volume, 4.f) : 0;
}

float AudioEngine::busVolumeOf(const Sound& sound) const {
    float product = 1;
    for (const auto& [start, volume] : busVolumes)
        if (sound.event.starts_with(start))
            product *= volume;
    return product;
}

void AudioEngine::mix(std::span<std::int16_t> output) {
    const std::scoped_lock held(lock);
    sum.assign(output.size(), 0);
    for (const auto& voice : sounding)
        voice->render(sum, busVolumeOf(*voice->sound));
    // The sum is limited only once it is complete, so that loud voices of opposite sign can still
    // cancel out.
    std::ranges::transform(sum, output.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -32767.f, 32767.f));
    });
}

// Ended voices are dropped here, so that the output's thread never frees a sound.
void AudioEngine::endFrame() {
    const std::scoped_lock held(lock);
    if (!hasOutput)
        for (const auto& voice : sounding)
            voice->skip(Time::unscaledDeltaTime());
    std::erase_if(sounding, [](const auto& voice) { return voice->state == State::Stopped; });
}

}  // namespace Platform
