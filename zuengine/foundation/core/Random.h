#pragma once

#include <cstdint>
#include <functional>

/// The one source of chance. It starts from an unpredictable seed; after `seed` a run replays exactly, with any
/// standard library. Any thread may draw.
namespace ZuEngine::Random {

/// Gives 64 uniform bits a call. Draws use the high bits first: all zeros give the lowest result, all ones the highest.
using Source = std::function<std::uint64_t()>;

/// Restarts the built-in generator, and returns to it if it had been replaced.
void seed(std::uint64_t value);
/// Replaces the built-in generator; an empty source returns to it.
void setSource(Source source);

std::uint64_t nextBits();

/// In [0, bound); 0 if the bound is 0. A negative bound throws ArgumentOutOfRangeException.
int nextInt(int bound);
/// In [min, max); min if they are equal. A max below min throws ArgumentOutOfRangeException.
int nextInt(int min, int max);

/// In [0, 1).
double nextDouble();
float nextFloat();
/// Between the two, which may be given in either order.
float nextFloat(float from, float to);

}  // namespace ZuEngine::Random
