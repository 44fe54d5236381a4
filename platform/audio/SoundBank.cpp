/*
 * Writes sounds to the bytes of a bank and reads them back. Both directions must keep the same
 * order of fields: signature, count, then for each sound its event, loop flag, fade time and
 * samples. The samples travel as a text of raw bytes in the machine's own byte order.
 */
#include "platform/audio/SoundBank.h"

#include "platform/assets/Bytes.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform::SoundBank {
namespace {

constexpr std::uint32_t signature = 0x4B4E4142;  // "BANK"

}  // namespace

std::string encode(const std::vector<Sound>& sounds) {
    ByteWriter writer;
    writer.write(signature);
    writer.writeCount(sounds.size());
    for (const Sound& sound : sounds) {
        writer.writeText(sound.event);
        writer.write<std::uint8_t>(sound.loop);
        writer.write(sound.fadeOutSeconds);
        writer.writeText({reinterpret_cast<const char*>(sound.samples.data()), std::span(sound.samples).size_bytes()});
    }
    return writer.take();
}

std::vector<Sound> decode(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.read<std::uint32_t>() != signature)
        throw ZuEngine::FormatException("This is not a sound bank.");

    std::vector<Sound> sounds;
    for (std::size_t left = reader.readCount(); left > 0; --left) {
        Sound& sound = sounds.emplace_back();
        sound.event = reader.readText();
        sound.loop = reader.read<std::uint8_t>() != 0;
        sound.fadeOutSeconds = reader.read<float>();
        const std::string_view samples = reader.readText();
        // The mixer takes remainders by the number of samples, so an empty sound must not get
        // through. The negated comparison also turns away a NaN.
        if (samples.empty() || samples.size() % sizeof(std::int16_t) != 0 || !(sound.fadeOutSeconds >= 0))
            throw ZuEngine::FormatException("The sound " + sound.event + " is damaged.");
        sound.samples.resize(samples.size() / sizeof(std::int16_t));
        // Copied rather than cast, since the bytes need not be aligned for 16-bit values.
        std::memcpy(sound.samples.data(), samples.data(), samples.size());
    }
    return sounds;
}

}  // namespace Platform::SoundBank
