#include "DataDirectory.h"
#include "app/startup/Startup.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/persistence/options/OptionsController.h"
#include "game/persistence/save/SaveFiles.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "tools/playtest/script/Command.h"
#include "tools/playtest/script/Playthrough.h"
#include "zuengine/foundation/core/Base64.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The living tower as a player has it, booted through the real states from a save: the first world with all thirty
// floors at work, on the simulated clock of the script player and with nothing drawn but what is measured.
namespace Kestin::Orvale {
namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

constexpr int floorCount = 30;
constexpr int measuredFrames = 600;

/// Thirty floors, each with an agent of its own, and a bank and a lift with their managers.
std::string thirtyFloorsSave() {
    const char* agents[] = {"pip_0", "maud_0", "cobb_0", "nettle_0"};
    std::string characters, floors;
    for (int row = 1; row <= floorCount; ++row) {
        characters +=
            fmt::format(R"({{"type": "Agent", "itemID": {}, "id": "{}", "level": 150, "rewardedLevels": []}},)", row,
                        agents[row % 4]);
        floors +=
            fmt::format(R"({}{{"mapID": "1", "row": {}, "characterID": {}, "status": "Normal", "currentMoney": "0"}})",
                        row > 1 ? "," : "", row, row);
    }
    return fmt::format(R"({{"CurrentMap": "1", "TutorialProgress": "TotalTutorialNum",
        "Character": [{} {{"type": "BankManager", "itemID": 101, "id": "penny"}},
                     {{"type": "ElevatorManager", "itemID": 102, "id": "hoist"}}],
        "Currency": [{{"type": "Soft0", "amount": "1000000000000"}}],
        "Worlds": [{{"mapID": "1", "unlocked": true, "savedIdleCash": "0", "lastIdleCashUpdate": 639032112000000000,
                    "lastCollected": 639032112000000000}}],
        "Floors": [{}],
        "Banks": [{{"mapID": "1", "level": 200, "characterId": 101}}],
        "Elevators": [{{"mapID": "1", "level": 200, "characterId": 102, "elevatorCurrentFloor": 0,
                       "elevatorCurrentMoney": "0", "warehouseCurrentMoney": "0"}}]}})",
                       characters, floors);
}

long residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6)) / 1024;
    return -1;
}

/// The game, once per process: its single instances cannot start twice.
struct Tower {
    Tower() {
        Files::writeAtomically(home.path() / "settings.json", R"({"contentDirectory": ")" SHIPPED_DIRECTORY R"("})");
        Settings::load(home.path() / "settings.json");
        const auto start = Clock::now();
        Startup::openContent();
        Startup::loadScene(Startup::startScene());
        openBenchmarkDataDirectory();
        SaveFiles(Application::persistentDataPath()).write(ZuEngine::Base64::encode(thirtyFloorsSave()));
        Startup::installServices(std::nullopt);
        Startup::installDeviceServices();
        play.emplace(Playtest::Playthrough::Options{});
        // The idle summary greets the player first if the world earned anything while the program was closed.
        play->runUntil(
            [] {
                const GameState now = GameStateMachine::instance().currentState();
                return now == GameState::Battle || now == GameState::UI_IdleSummary;
            },
            "the tower");
        startSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Collected as the player does, so that the summary is not drawn over the tower.
        if (GameStateMachine::instance().currentState() == GameState::UI_IdleSummary) {
            for (const char* line :
                 {"until shown idle_summary_panel/controls/window/row/collectButton",
                  "tap idle_summary_panel/controls/window/row/collectButton", "until hidden idle_summary_panel"}) {
                Playtest::Command::run(*play, line);
                play->settle();  // a tap is held for a line that may join its frame, as a script's next line may
            }
        }
        // As a player who watches the tower for long turns it off, since ten minutes without a touch would otherwise
        // put the power-saving screen over it in the middle of the repetitions.
        OptionsController::instance().setPreference(OPTION_POWERSAVE, 0);
        play->runFor(TimeSpan::fromSeconds(10));  // the agents take up the fight
    }

    static Tower& instance() {
        static auto& tower = *new Tower;
        return tower;
    }

    TemporaryDirectory home;
    std::optional<Playtest::Playthrough> play;
    double startSeconds = 0;
};

/// From the start of the program to the tower in its Battle state. It must stay under 1 s.
void TowerStart(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(Tower::instance().startSeconds);
    state.counters["residentMB"] = static_cast<double>(residentMegabytes());
}
BENCHMARK(TowerStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame of thirty fighting floors without drawing: under 1 ms at the median and under 4 ms at the 99th
/// percentile. Then what one drawn frame takes: at most 40 draw calls, and the floors out of sight culled.
void TowerFrame30Floors(benchmark::State& state) {
    Tower& tower = Tower::instance();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int frame = 0; frame < measuredFrames; ++frame) {
            const auto start = Clock::now();
            tower.play->runFrame();
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::ranges::sort(times);
        state.SetIterationTime(times[times.size() / 2] / 1e6);
    }
    state.counters["medianUs"] = times[times.size() / 2];
    state.counters["p99Us"] = times[times.size() * 99 / 100];
    DrawList list;
    const DrawStats stats = DrawPass::collect(list);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawn"] = stats.drawnRenderers;
    state.counters["culled"] = stats.culledRenderers;
    state.counters["residentMB"] = static_cast<double>(residentMegabytes());
    state.counters["inBattle"] = GameStateMachine::instance().currentState() == GameState::Battle;
}
BENCHMARK(TowerFrame30Floors)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kestin::Orvale
