/*
 * Pins the bounds of random draws with constant sources and checks that a seed repeats its
 * sequence. The upper bound is exclusive.
 */
#include "zuengine/foundation/core/Random.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>

namespace ZuEngine {
namespace {

TEST(Random, DrawsStayInsideTheirRangeAtBothExtremes) {
    Random::setSource([] { return ~std::uint64_t{0}; });
    // This span does not fit in an int, so it must be computed in a wider or unsigned type.
    EXPECT_EQ(Random::nextInt(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Random::nextInt(0), 0);
    EXPECT_LT(Random::nextDouble(), 1.0);
    // Rounding a double just below 1 to float would give 1.0f.
    EXPECT_LT(Random::nextFloat(), 1.0f);
    Random::setSource([] { return 0; });
    EXPECT_EQ(Random::nextInt(-3, 5), -3);
    EXPECT_THROW(Random::nextInt(-1), ArgumentOutOfRangeException);
}

TEST(Random, ASeedReplays) {
    Random::seed(7);
    const double first = Random::nextDouble();
    EXPECT_NE(Random::nextDouble(), first);
    Random::seed(7);
    EXPECT_EQ(Random::nextDouble(), first);
}

}  // namespace
}  // namespace ZuEngine
