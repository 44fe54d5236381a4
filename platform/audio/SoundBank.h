#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The samples of one event, such as "event:/bgm": mono, at `sampleRate`.
struct Sound {
    static constexpr int sampleRate = 32'000;

    std::string event;
    bool loop = false;
    float fadeOutSeconds = 0;
    std::vector<std::int16_t> samples;
};

/// The file of a bank: the packer writes it and the audio engine reads it.
namespace SoundBank {

std::string encode(const std::vector<Sound>& sounds);
/// Throws FormatException.
std::vector<Sound> decode(std::string_view bytes);

}  // namespace SoundBank
}  // namespace Platform
