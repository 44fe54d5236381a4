#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Pack {

/// A timbre: sine partials and noise under an envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        float ratio;  // to the note's frequency
        float level;
    };

    std::vector<Partial> partials;
    float noise = 0;  // its level; it is filtered at the note's frequency
    float attack = 0.005f;
    float decay = 0;  // the time in which the note dies to a third, and higher partials sooner; 0 sustains it
    float release = 0.05f;
    float vibrato = 0;  // in semitones
};

struct Note {
    float start;
    float length;  // without the release
    float frequency;
    float endFrequency;  // it glides there
    float volume;
};

/// A mono recording that notes are played into. In a loop, whatever rings past the end is heard at the beginning.
class Synth {
public:
    /// With a length of 0 the recording does not loop and grows as needed.
    explicit Synth(float loopSeconds);

    void play(const Instrument& instrument, const Note& note);
    /// Hums the words: a syllable for each vowel, with the pauses and the tune of their punctuation.
    void murmur(std::string_view words, float pitch, float syllablesPerSecond);
    void addEcho(float delay, float feedback);

    /// Scaled so that the loudest sample is `peak`, from 0 to 1.
    std::vector<std::int16_t> finish(float peak) const;

private:
    void add(std::size_t index, float sample);

    std::vector<float> samples;
    bool loops;
    std::uint32_t noiseState = 1;  // the same noise at every packing
};

}  // namespace Pack
