// A fire with 8 handlers must allocate nothing and take at most 0.6 of the time of a Boost.Signals2 signal.

#include "AllocationCount.h"
#include "zuengine/events/SmartEvent.h"

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include <thread>

namespace {

constexpr int handlerCount = 8;

template <class Fire>
void measure(benchmark::State& state, const long& sum, Fire fire) {
    // Reference counts turn atomic once a process has had a second thread, as the game has.
    std::thread([] {}).join();
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        fire();
        benchmark::DoNotOptimize(sum);
    }
    const std::size_t allocations = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// An event of a collection, which is the dearer kind: its fire also pins the owner.
void fireSmartEvent(benchmark::State& state) {
    struct Collection : std::enable_shared_from_this<Collection> {
        ZuEngine::SmartEvent<int, int> added{*this};
    };
    const auto collection = std::make_shared<Collection>();
    long sum = 0;
    ZuEngine::RegistrationGroup registrations;
    for (int i = 0; i < handlerCount; ++i)
        collection->added.registerIntoGroup(registrations, [&sum](int key, int value) { sum += key + value; });
    measure(state, sum, [&] { collection->added.fire(1, 2); });
}
BENCHMARK(fireSmartEvent);

void fireSignals2(benchmark::State& state) {
    boost::signals2::signal<void(int, int)> signal;
    long sum = 0;
    for (int i = 0; i < handlerCount; ++i)
        signal.connect([&sum](int key, int value) { sum += key + value; });
    measure(state, sum, [&] { signal(1, 2); });
}
BENCHMARK(fireSignals2);

}  // namespace
