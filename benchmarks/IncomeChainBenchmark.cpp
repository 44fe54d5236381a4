// One floor's new rate, on its way through the views of the idle income, must cost at most 1.5 times as much among
// 3,000 floors as among 30.

#include "zuengine/foundation/containers/ValuePairs.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/observable/views/ConsolidatedMap.h"
#include "zuengine/observable/views/ElementAggregateMap.h"
#include "zuengine/observable/views/MinValueMap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

using namespace ZuEngine;

namespace {

constexpr int floorsPerWorld = 30;

void changeAFloorRate(benchmark::State& state) {
    // Reference counts turn atomic once a process has had a second thread, as the game has.
    std::thread([] {}).join();

    const auto floors = MutableMap<StringIntPair, BigIntFloat>::create();
    const auto banks = MutableMap<std::string, BigIntFloat>::create();
    const auto elevators = MutableMap<std::string, BigIntFloat>::create();
    const auto multipliers = MutableMap<int, BigIntFloat>::create({{0, 1.5}, {1, 1.5}});
    const auto worldOf = [](const StringIntPair& floor, const BigIntFloat&) { return floor.key; };
    const auto currencyOf = [](const std::string& world, const BigIntFloat&) { return world.back() % 2; };
    const auto income =
        MinValueMap<std::string, BigIntFloat>::create({floors | consolidate(worldOf), banks, elevators}) |
        consolidate(currencyOf) | elementAggregate(std::multiplies(), multipliers);

    // The floors are the slowest stage of every world, so that each change reaches the end of the chain.
    std::vector<StringIntPair> keys;
    for (int floor = 0; floor < state.range(0); ++floor) {
        const std::string world = "World" + std::to_string(floor / floorsPerWorld);
        floors->add(keys.emplace_back(StringIntPair{world, floor % floorsPerWorld}), 1e15);
        banks->upsert(world, 1e20);
        elevators->upsert(world, 1e20);
    }

    benchmark::IterationCount heard = 0;
    const Registration listener = income->onAnyChange([&heard] { ++heard; });
    const BigIntFloat rates[] = {2e15, 1e15};
    std::size_t step = 0;
    for (auto _ : state) {
        floors->update(keys[step % keys.size()], rates[step / keys.size() % 2]);
        ++step;
    }
    if (heard != state.iterations())
        state.SkipWithError("A change did not reach the end of the chain.");
}
BENCHMARK(changeAFloorRate)->Arg(30)->Arg(3000);

}  // namespace
