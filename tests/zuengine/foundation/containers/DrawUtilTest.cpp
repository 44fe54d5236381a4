/*
 * Checks weighted drawing, both by frequency and at the edges of the probability range. A seeded
 * generator makes the statistical test repeatable, while a constant source pins the edge cases.
 */
#include "zuengine/foundation/containers/DrawUtil.h"

#include "zuengine/foundation/core/Random.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

struct Prize {
    double probability() const { return chance; }

    double chance;
};

TEST(DrawUtil, DrawsEachEntryAsOftenAsItsChanceSays) {
    Random::seed(1);
    const std::vector<float> chances{0.125f, 0, 0.125f, 0.75f};
    const std::vector<int> drawn = DrawUtil::drawIndexMultiple(chances, 8000);
    // The tolerance is over five standard deviations and shrinks with the chance: 1000 ± 177 for
    // 0.125, and exactly 0 for a chance of 0.
    for (int position = 0; position < 4; ++position)
        EXPECT_NEAR(std::ranges::count(drawn, position), 8000 * chances[position], 500 * std::sqrt(chances[position]));

    const std::vector pool{std::make_shared<const Prize>(0.0), std::make_shared<const Prize>(1.0)};
    EXPECT_THAT(DrawUtil::drawRandomMultiple(pool, 3), testing::ElementsAre(pool[1], pool[1], pool[1]));
}

TEST(DrawUtil, FailsBeyondTheSumOfTheChancesUnlessThereIsOneItem) {
    // Half of the 64-bit range, so a draw of 0.5. Chances of 0.25 + 0.25 still reach it, but 0.2 +
    // 0.2 do not.
    Random::setSource([] { return std::uint64_t{1} << 63; });
    EXPECT_EQ(DrawUtil::drawRandom(std::vector<Prize>{{0}}).chance, 0);
    EXPECT_EQ(DrawUtil::drawRandom(std::vector<Prize>{{0.25}, {0.25}}).chance, 0.25);
    for (const std::vector<Prize>& pool : {std::vector<Prize>{}, std::vector<Prize>{{0.2}, {0.2}}}) {
        EXPECT_THAT([&] { DrawUtil::drawRandom(pool); },
                    testing::ThrowsMessage<ArgumentException>(testing::StrEq("total probabilties of pool is invalid")));
        // Zero draws succeed even from a pool that cannot be drawn from.
        EXPECT_TRUE(DrawUtil::drawRandomMultiple(pool, 0).empty());
        EXPECT_THROW(DrawUtil::drawRandomMultiple(pool, -1), ArgumentOutOfRangeException);
    }
}

}  // namespace
}  // namespace ZuEngine
