// What a future costs on the main thread, where nearly all of them live: a resolve that runs a handler, a continuation
// hooked onto a pending future, and one hooked onto a future that has completed already.

#include "zuengine/concurrent/FutureThreads.h"
#include "zuengine/concurrent/Promise.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

void beginMeasuring() {
    // Reference counts turn atomic once a process has had a second thread, as the game has.
    std::thread([] {}).join();
    // And the game's futures are on its main thread, where they take no lock.
    ZuEngine::FutureThreads::setMainThread();
}

void resolveWithAHandler(benchmark::State& state) {
    beginMeasuring();
    long sum = 0;
    for (auto _ : state) {
        const ZuEngine::Promise<int> promise;
        promise.future().onSuccess([&sum](int value) { sum += value; });
        promise.resolve(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(resolveWithAHandler);

void continueAPendingFuture(benchmark::State& state) {
    beginMeasuring();
    long sum = 0;
    for (auto _ : state) {
        const ZuEngine::Promise<int> promise;
        promise.future().map([](int value) { return value + 1; }).onSuccess([&sum](int value) { sum += value; });
        promise.resolve(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(continueAPendingFuture);

void continueACompletedFuture(benchmark::State& state) {
    beginMeasuring();
    const ZuEngine::Promise<int> promise;
    promise.resolve(1);
    const ZuEngine::Future<int> completed = promise.future();
    long sum = 0;
    for (auto _ : state)
        completed.map([](int value) { return value + 1; }).onSuccess([&sum](int value) { sum += value; });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(continueACompletedFuture);

}  // namespace
