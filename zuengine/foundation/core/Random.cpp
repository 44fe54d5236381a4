#include "zuengine/foundation/core/Random.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <cmath>
#include <mutex>
#include <random>

namespace ZuEngine::Random {
namespace {

struct Generator {
    Generator() {
        std::random_device device;
        std::seed_seq entropy{device(), device(), device(), device()};
        engine.seed(entropy);
    }

    std::mutex mutex;
    std::mt19937_64 engine;
    Source replacement;
};

Generator& generator() {
    static auto& instance = *new Generator;
    return instance;
}

}  // namespace

void seed(std::uint64_t value) {
    const std::scoped_lock lock(generator().mutex);
    generator().engine.seed(value);
    generator().replacement = nullptr;
}

void setSource(Source source) {
    const std::scoped_lock lock(generator().mutex);
    generator().replacement = std::move(source);
}

std::uint64_t nextBits() {
    Generator& state = generator();
    const std::scoped_lock lock(state.mutex);
    return state.replacement ? state.replacement() : state.engine();
}

int nextInt(int bound) {
    return nextInt(0, bound);
}

int nextInt(int min, int max) {
    if (max < min)
        throw ArgumentOutOfRangeException("The range of a random draw ends before it starts.");
    // Scaling 64 bits onto at most 32 leaves a bias below one in four billion.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(__uint128_t{nextBits()} * width >> 64));
}

double nextDouble() {
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

float nextFloat() {
    return static_cast<float>(nextBits() >> 40) * 0x1p-24f;
}

float nextFloat(float from, float to) {
    return std::lerp(from, to, nextFloat());
}

}  // namespace ZuEngine::Random
