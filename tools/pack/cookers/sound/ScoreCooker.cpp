/*
 * Renders the sounds of a score into one bank. cookScore collects instruments, the shared ones
 * first, and passes each <sound> to renderSound, which feeds its tracks and murmurs to a Synth.
 * playTrack repeats a track until it fills the loop, and playNotes turns its words into notes at
 * times in seconds. Numbers, names and bar lines are checked on the way, and a mistake fails at
 * its element.
 */
#include "platform/audio/SoundBank.h"
#include "tools/pack/cookers/sound/Synth.h"
#include "tools/pack/core/Cooker.h"
#include "zuengine/foundation/core/Text.h"

// A score becomes a sound bank, which ships as raw bytes. The format is described in docs/sound.md.
namespace Pack {
namespace {

using namespace Platform;
using Instruments = std::map<std::string, Instrument>;

float numberIn(const Markup& place, std::string_view text, float min, float max) {
    const std::optional<float> number = ZuEngine::tryParseFloat(text);
    // Both limits are allowed. The negated comparison also turns away NaN.
    if (!number || !(*number >= min && *number <= max))
        place.fail(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
    return *number;
}

// The fallback is not checked against the range.
float number(const Markup& element, std::string_view name, float fallback, float min, float max) {
    const Markup* attribute = element.attribute(name);
    return attribute ? numberIn(element, attribute->text, min, max) : fallback;
}

// Without this a misspelt attribute would go unnoticed, because number() would quietly use its
// fallback.
void allowOnly(const Markup& element, const std::vector<std::string>& names) {
    for (const Markup& attribute : element.attributes)
        if (std::ranges::count(names, attribute.name) == 0)
            element.fail(
                fmt::format("<{}> has no \"{}\"{}", element.name, attribute.name, suggestion(attribute.name, names)));
}

void readInstrument(const Markup& element, Instruments& instruments) {
    allowOnly(element, {"name", "partials", "noise", "attack", "decay", "release", "vibrato"});
    Instrument instrument{.noise = number(element, "noise", 0, 0, 100),
                          .attack = number(element, "attack", 0.005f, 0.0001f, 10),
                          .decay = number(element, "decay", 0, 0, 100),
                          .release = number(element, "release", 0.05f, 0.001f, 10),
                          .vibrato = number(element, "vibrato", 0, 0, 12)};
    const std::string partials = element.attributeOr("partials");
    // "1:1 2:0.5" gives two partials: ratio 1 at level 1 and ratio 2 at level 0.5.
    for (std::string_view partial : splitWords(partials)) {
        const auto parts = splitAt(partial, ':');
        if (parts.size() != 2)
            element.fail(fmt::format("the partial \"{}\" is not ratio:level", partial));
        instrument.partials.push_back({numberIn(element, parts[0], 0.1f, 100), numberIn(element, parts[1], 0, 100)});
    }
    // A later instrument replaces an earlier one of the same name, so a score can override a
    // shared one.
    instruments[element.requiredAttribute("name")] = std::move(instrument);
}

/// Of a name such as "A4", "F#3" or "Bb5".
float frequencyOf(const Markup& track, std::string_view name) {
    // The position of a letter in this string is its distance from C in semitones: C is 0, E 4, F
    // 5, A 9 and B 11.
    const std::size_t step = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name.front());
    const std::string_view accidental = name.size() == 3 ? name.substr(1, 1) : "";
    if (step == name.npos || name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9' ||
        accidental.find_first_not_of("#b") != name.npos)
        track.fail(fmt::format("\"{}\" is not a note", name));
    // Counts semitones from C4, and A4 at 440 Hz is number 9. "Bb5" is 11 - 1 + 12 = 22, 13 above
    // A4, so about 932 Hz.
    const int semitone = static_cast<int>(step) + (accidental == "#") - (accidental == "b") + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitone - 9) / 12);
}

// With tempo 120, meter 4 and two loop bars, a beat lasts 0.5 seconds and the loop has 8 beats.
struct Timing {
    float secondsPerBeat;
    float beatsPerBar;
    float loopBeats;  // 0 if the sound does not loop
};

/// Plays the track once from `beat` on, and answers the beat at which it ends.
float playNotes(Synth& synth, const Markup& track, const Instrument& instrument, const Timing& timing, float beat) {
    const float volume = number(track, "volume", 1, 0, 10);
    float length = 1;  // holds until a note gives another
    // From beat 0, "C4:2 D4 -:1 E4" puts C4 at 0 and D4 at 2, both two beats long, rests at 4,
    // plays E4 for one beat at 5 and ends at 6.
    for (std::string_view word : splitWords(track.text)) {
        if (word == "|") {
            // remainder() measures to the nearest bar on either side, so a sum of lengths that
            // lands on 3.995 instead of 4 still passes.
            if (std::abs(std::remainder(beat, timing.beatsPerBar)) > 0.01f)
                track.fail(fmt::format("a bar line falls on beat {}", beat));
            continue;
        }
        const std::size_t colon = word.find(':');
        // The lower limit keeps every note or rest moving the beat forward, which the repeat loop
        // in playTrack needs to end.
        if (colon != word.npos)
            length = numberIn(track, word.substr(colon + 1), 0.01f, 64);
        if (const std::string_view chord = word.substr(0, colon); chord != "-") {
            for (std::string_view note : splitAt(chord, '+')) {
                // "A4~C5" gives two different notes. Without "~", find returns npos, and npos + 1
                // wraps to 0, so both views are the whole note.
                const std::string_view from = note.substr(0, note.find('~')), to = note.substr(note.find('~') + 1);
                synth.play(instrument, {beat * timing.secondsPerBeat, length * timing.secondsPerBeat,
                                        frequencyOf(track, from), frequencyOf(track, to), volume});
            }
        }
        beat += length;
    }
    return beat;
}

void playTrack(Synth& synth, const Markup& track, const Instruments& instruments, const Timing& timing) {
    allowOnly(track, {"instrument", "volume"});
    const auto instrument = instruments.find(track.requiredAttribute("instrument"));
    if (instrument == instruments.end())
        track.fail("there is no instrument \"" + track.requiredAttribute("instrument") + "\"");

    float beat = playNotes(synth, track, instrument->second, timing, 0);
    // Also keeps the loop below from running forever on a track that never advances.
    if (beat == 0)
        track.fail("the track has no notes");
    // In a loop of 8 beats, a track of 4 plays at 0 and 4. One of 3 plays at 0, 3 and 6, ends on 9
    // and fails below. Without a loop, loopBeats is 0 and nothing repeats.
    while (beat < timing.loopBeats - 0.01f)
        beat = playNotes(synth, track, instrument->second, timing, beat);
    if (timing.loopBeats > 0 && beat > timing.loopBeats + 0.01f)
        track.fail(fmt::format("the track ends on beat {}, but the loop has {}", beat, timing.loopBeats));
}

Sound renderSound(const Markup& element, const Instruments& instruments) {
    allowOnly(element, {"event", "tempo", "meter", "loopBars", "peak", "fadeOut", "echo", "echoBeats"});
    const float meter = number(element, "meter", 4, 1, 16);
    const Timing timing{60 / number(element, "tempo", 120, 20, 2000), meter,
                        meter * number(element, "loopBars", 0, 0, 256)};

    // The synth takes the loop's length in seconds, 0 for a sound that does not loop.
    Synth synth(timing.loopBeats * timing.secondsPerBeat);
    for (const Markup& part : element.children) {
        if (part.name == "track") {
            playTrack(synth, part, instruments, timing);
        } else if (part.name == "murmur") {
            allowOnly(part, {"pitch", "speed"});
            synth.murmur(part.text, number(part, "pitch", 220, 60, 800), number(part, "speed", 9, 1, 30));
        } else {
            part.fail("a sound holds only <track> and <murmur>");
        }
    }
    // The echo is added once every part is in the synth, and before finish() delivers the samples.
    synth.addEcho(number(element, "echoBeats", 1, 0.01f, 16) * timing.secondsPerBeat,
                  number(element, "echo", 0, 0, 0.8f));

    Sound sound{element.requiredAttribute("event"), timing.loopBeats > 0, number(element, "fadeOut", 0.03f, 0, 10),
                synth.finish(number(element, "peak", 0.4f, 0, 1))};
    if (sound.samples.empty())
        element.fail("the sound is empty");
    return sound;
}

void cookScore(CookJob& job) {
    Instruments instruments;
    // Read before the score, so that its own instruments can replace these. Here and below, `root`
    // is declared in the loop header to keep the document alive while its children are visited.
    if (const std::string shared = "assets/Audio/_instruments.xml"; job.exists(shared))
        for (const Markup root = job.readMarkup(shared); const Markup& element : root.children)
            readInstrument(element, instruments);

    std::vector<Sound> sounds;
    // Elements are handled in file order, so an instrument has to stand above the sounds that use
    // it.
    for (const Markup root = job.readMarkup(job.source()); const Markup& element : root.children) {
        if (element.name == "instrument")
            readInstrument(element, instruments);
        else if (element.name == "sound")
            sounds.push_back(renderSound(element, instruments));
        else
            element.fail("a bank holds only <instrument> and <sound>");
    }
    job.addAsset(job.assetPath(), "text", SoundBank::encode(sounds));
}

[[maybe_unused]] const bool added =
    Cooker::add({.folder = "assets", .suffix = ".score", .cook = cookScore, .version = 1});

}  // namespace
}  // namespace Pack
