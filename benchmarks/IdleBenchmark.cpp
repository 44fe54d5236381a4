#include "LateGame.h"
#include "game/progression/boosts/BoostController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "zuengine/foundation/time/Clock.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Kestin::Orvale {
namespace {

/// What a return to the game costs for every world of a late-game profile, after an absence of the given minutes with
/// boosts that began and ended along the way. The cost must hardly depend on the length of the absence.
void settleAnAbsence(benchmark::State& state) {
    loadLateGame();
    IdleCashController& idle = IdleCashController::instance();
    UserProfileController& worlds = UserProfileController::instance();
    idle.initialize();
    std::vector<std::string> unlocked;
    for (const auto& world : worlds.worldRecordMap()->Values().toList())
        unlocked.push_back(world->mapID);

    const DateTime left = Clock::utcNow();
    const TimeSpan away = TimeSpan::fromMinutes(static_cast<double>(state.range(0)));
    SynchronizedTime::synchronize(left);
    for (const int multiplier : {2, 3, 5})
        BoostController::instance().activateBoost(multiplier, 60 * multiplier, BoostType::Normal);

    for (auto _ : state) {
        state.PauseTiming();
        SynchronizedTime::synchronize(left);
        for (const std::string& mapID : unlocked)
            worlds.gainWorldIdleCash(mapID, 0);  // the stretch begins when the player left
        SynchronizedTime::synchronize(left + away);
        state.ResumeTiming();
        for (const std::string& mapID : unlocked)
            idle.updateSavedIdleCash(mapID);
    }
    state.counters["worlds"] = static_cast<double>(unlocked.size());
}
BENCHMARK(settleAnAbsence)->ArgName("minutes")->Arg(5)->Arg(28 * 24 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kestin::Orvale
