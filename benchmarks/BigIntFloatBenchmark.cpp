// The step of every income sum, s + x * f * g, against the same steps on plain GMP integers.
// The budget is 0.6 of GMP's time at 20 digits and twice its time at 150.

#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>

namespace ZuEngine {
namespace {

std::string amountOf(const benchmark::State& state) {
    std::string digits;
    while (std::ssize(digits) < state.range())
        digits += static_cast<char>('1' + digits.size() * 7 % 9);
    return digits;
}

void incomeStepOnBigIntFloat(benchmark::State& state) {
    const BigIntFloat x = BigInteger::parse(amountOf(state));
    const BigIntFloat f = 1.25;
    const BigIntFloat g = 0.75;
    const BigIntFloat s = x + f;
    for (auto _ : state) {
        BigIntFloat sum = s + x * f * g;
        benchmark::DoNotOptimize(sum);
    }
}

void incomeStepOnGmp(benchmark::State& state) {
    constexpr unsigned long scale = 1'000'000;
    const mpz_class x(amountOf(state));
    const mpz_class f = 1'250'000;
    const mpz_class g = 750'000;
    const mpz_class s = x * scale + f;
    for (auto _ : state) {
        mpz_class sum = s + x * scale * f / scale * g / scale;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(incomeStepOnBigIntFloat)->Arg(20)->Arg(150);
BENCHMARK(incomeStepOnGmp)->Arg(20)->Arg(150);

}  // namespace
}  // namespace ZuEngine
