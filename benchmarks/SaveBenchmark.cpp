#include "LateGame.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"

#include <benchmark/benchmark.h>

namespace Kestin::Orvale {
namespace {

/// What a save costs the main thread. It must stay under 2 ms.
void assembleLateGameSave(benchmark::State& state) {
    loadLateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoadHandler::assembleProfile());
}
BENCHMARK(assembleLateGameSave)->Unit(benchmark::kMillisecond);

/// What it costs the save thread, apart from the disk.
void encodeLateGameSave(benchmark::State& state) {
    loadLateGame();
    const ProfileData profile = SaveLoadHandler::assembleProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoadHandler::encodeSaveData(profile));
    state.counters["bytes"] = static_cast<double>(SaveLoadHandler::encodeSaveData(profile).size());
}
BENCHMARK(encodeLateGameSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kestin::Orvale
