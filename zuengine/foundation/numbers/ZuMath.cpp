/*
 * Does integer division, modulo and flooring with the edge cases settled: zero divisors, negative
 * remainders and doubles a hair below a whole number.
 */
#include "zuengine/foundation/numbers/ZuMath.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <cmath>

namespace ZuEngine {
namespace {

constexpr double tolerance = 1e-10;

double tolerantFloor(double value) {
    const double ceiling = std::ceil(value);
    return ceiling - value <= tolerance ? ceiling : std::floor(value);
}

}  // namespace

int ZuMath::roundUpDivide(int a, int b) {
    // The sum is taken in 64 bits, since a + b - 1 may exceed an int.
    return b == 0 ? 0 : static_cast<int>((std::int64_t{a} + b - 1) / b);
}

int ZuMath::ensurePositiveMod(int a, int b) {
    if (b < 0)
        throw ArgumentException("mod must be positive");
    if (b == 0)
        return 0;
    const int remainder = a % b;
    // The remainder takes the sign of a: -1 modulo 5 leaves -1, which becomes 4.
    return remainder < 0 ? remainder + b : remainder;
}

bool MathExtension::isWholeNumber(float value) {
    return std::abs(std::fmod(value, 1.0f)) <= tolerance;
}

int MathExtension::floorToInt(double value) {
    return truncateTo<int>(tolerantFloor(value));
}

std::int64_t MathExtension::floorToLong(double value) {
    return truncateTo<std::int64_t>(tolerantFloor(value));
}

}  // namespace ZuEngine
