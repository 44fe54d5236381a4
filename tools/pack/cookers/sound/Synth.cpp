#include "tools/pack/cookers/sound/Synth.h"

#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Pack {
namespace {

constexpr float rate = Platform::Sound::sampleRate;
constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float vibratoRate = 5;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

float dampingPerSample(float decay) {
    return decay > 0 ? std::exp(-1 / (decay * rate)) : 1;
}

/// A voice's harmonics, shaped by the two resonances that tell one vowel from another.
Instrument vowelAt(char letter, float pitch) {
    struct Formants {
        float low, high;
    };
    constexpr std::string_view letters = "aeiouy";
    constexpr Formants formants[] = {{760, 1250}, {520, 1850}, {320, 2200}, {480, 880}, {340, 760}, {400, 1700}};
    const Formants vowel = formants[letters.find(letter)];
    const auto resonance = [](float frequency, float centre) {
        const float off = (frequency - centre) / 160;
        return 1 / (1 + off * off);
    };

    Instrument voice{.attack = 0.025f, .release = 0.05f};
    for (float harmonic = 1; harmonic * pitch < 2600; ++harmonic) {
        const float frequency = harmonic * pitch;
        const float shape = 0.25f + resonance(frequency, vowel.low) + 0.6f * resonance(frequency, vowel.high);
        voice.partials.push_back({harmonic, shape / harmonic});
    }
    return voice;
}

}  // namespace

Synth::Synth(float loopSeconds) : samples(samplesIn(loopSeconds)), loops(!samples.empty()) {}

void Synth::add(std::size_t index, float sample) {
    if (loops)
        index %= samples.size();
    else if (index >= samples.size())
        samples.resize(index + 1);
    samples[index] += sample;
}

void Synth::play(const Instrument& instrument, const Note& note) {
    struct Oscillator {
        float ratio, level, damping, phase = 0;
    };
    std::vector<Oscillator> oscillators;
    for (const auto& [ratio, level] : instrument.partials)
        if (ratio * std::max(note.frequency, note.endFrequency) < rate / 2)
            oscillators.push_back({ratio, level, dampingPerSample(instrument.decay / std::sqrt(std::max(ratio, 1.f)))});

    const std::size_t first = samplesIn(note.start), count = samplesIn(note.length + instrument.release);
    const float glide = std::log2(note.endFrequency / note.frequency),
                noiseDamping = dampingPerSample(instrument.decay);
    float noiseLevel = instrument.noise, filteredNoise = 0;

    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / rate;
        const float wobble = instrument.vibrato / 12 * std::sin(turn * vibratoRate * time);
        const float step = note.frequency * std::exp2(glide * std::min(time / note.length, 1.f) + wobble) / rate;

        noiseState = noiseState * 1664525 + 1013904223;
        filteredNoise += (static_cast<float>(noiseState) / 0x1p31f - 1 - filteredNoise) * std::min(turn * step, 1.f);
        float sample = filteredNoise * (noiseLevel *= noiseDamping);
        for (Oscillator& oscillator : oscillators) {
            sample += std::sin(turn * oscillator.phase) * (oscillator.level *= oscillator.damping);
            oscillator.phase += step * oscillator.ratio;
            oscillator.phase -= std::floor(oscillator.phase);
        }

        const float rise = std::min(time / instrument.attack, 1.f);
        const float fall = std::min((note.length + instrument.release - time) / instrument.release, 1.f);
        add(first + index, sample * rise * fall * fall * note.volume);
    }
}

void Synth::murmur(std::string_view words, float pitch, float syllablesPerSecond) {
    constexpr std::string_view vowels = "aeiouy";
    const float beat = 1 / syllablesPerSecond;
    float time = 0;
    bool inVowel = false;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(words[index])));
        const bool isVowel = vowels.find(letter) != vowels.npos;
        if (isVowel && !inVowel) {
            // The last syllable of a sentence rises for a question, leaps for a cry and otherwise falls.
            const std::size_t nextVowel = words.find_first_of(vowels, words.find_first_not_of(vowels, index + 1));
            const std::size_t mark = words.find_first_of(".!?", index);
            const char ending = mark < nextVowel ? words[mark] : ' ';
            const float bend = ending == '?' ? 1.35f : ending == '!' ? 1.18f : ending == '.' ? 0.82f : 0.97f;
            const float from = pitch * std::exp2(static_cast<float>((letter * 7 + index * 3) % 6) / 12 - 0.2f);
            play(vowelAt(letter, from), {time, beat * (ending == ' ' ? 0.6f : 1.3f), from, from * bend, 1});
            time += beat;
        }
        inVowel = isVowel;
        time += beat * (letter == ' '                                     ? 0.2f
                        : letter == ','                                   ? 1.f
                        : letter == '.' || letter == '!' || letter == '?' ? 1.8f
                                                                          : 0);
    }
}

void Synth::addEcho(float delay, float feedback) {
    const std::vector<float> dry = samples;
    std::size_t offset = 0;
    for (float level = feedback; level > 0.01f; level *= feedback) {
        offset += samplesIn(delay);
        for (std::size_t index = 0; index < dry.size(); ++index)
            add(index + offset, dry[index] * level);
    }
}

std::vector<std::int16_t> Synth::finish(float peak) const {
    float loudest = 1e-9f;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    std::vector<std::int16_t> result(samples.size());
    std::ranges::transform(samples, result.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(sample / loudest * peak * 32767); });
    return result;
}

}  // namespace Pack
