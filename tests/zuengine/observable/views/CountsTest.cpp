/*
 * Checks views that reduce a sequence to one value: counts, sums, maxima and the any and all
 * tests. The grouped cases compare each result with one computed afresh from the whole source, and
 * the last test fixes how often a sum announces a change and what it does on overflow.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "zuengine/observable/views/BooleanOps.h"
#include "zuengine/observable/views/MathOps.h"

#include <limits>
#include <numeric>

using namespace ZuEngine;

namespace Testing {
namespace {

int total(const SeqPtr<int>& numbers) {
    return std::accumulate(numbers->begin(), numbers->end(), 0);
}

VIEW_CASES(Counts,
           {"count",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expectValue(source | countBy(), [=] { return source->Count(); });
                trial.expectValue(source | countBy(isEven), [=] { return where(source, isEven).size(); });
            }},
           {"sum",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.lowest = -9});
                trial.expectValue(source | sumBy(), [=] { return total(source); });
                // Quarters of small integers are exact in binary floating point, so a sum kept up
                // by adding and subtracting can be compared for equality without rounding drift.
                trial.expectValue(source | sumBy([](int n) { return n / 4.f; }), [=] { return total(source) / 4.f; });
            }},
           {"max",
            [](ViewTrial& trial) {
                // The narrow range makes repeated maxima likely, so removing one copy must not
                // lower the result. Negative numbers expose a maximum that wrongly starts from
                // zero.
                const auto source = trial.seq({.lowest = -9, .highest = 3});
                trial.expectValue(source | maxBy(), [=] {
                    // An empty source has no maximum, which is kept apart from a maximum of 0.
                    return source->empty() ? std::nullopt : std::optional(std::ranges::max(source->toList()));
                });
            }},
           {"anyAndAll",
            [](ViewTrial& trial) {
                const auto source = trial.seq({.longest = 3});
                trial.expectValue(source | any(), [=] { return !source->empty(); });
                trial.expectValue(source | any(isEven), [=] { return std::ranges::any_of(*source, isEven); });
                // An empty source counts as true here, as with the standard algorithm, but as
                // false for any.
                trial.expectValue(source | all(isEven), [=] { return std::ranges::all_of(*source, isEven); });
            }},
           {"anyAndAllFlags", [](ViewTrial& trial) {
                const auto flags = trial.flags();
                trial.expectValue(flags | any(), [=] { return flags->indexOf(true) >= 0; });
                // Stated as the absence of false, so that an empty list of flags gives true.
                trial.expectValue(flags | all(), [=] { return flags->indexOf(false) < 0; });
            }});

TEST(SumSingleSeq, AnnouncesAnUpdateOnceAndWrapsAround) {
    struct Agent {
        int stars;
    };
    const auto agents = MutableSeq<Agent>::create({{1}, {2}, {3}});
    const auto stars = agents | sumBy(&Agent::stars);
    EventLog log(stars);
    // The sum goes from 1 + 2 + 3 = 6 to 1 + 5 + 3 = 9. The repeated update leaves it at 9 and
    // must stay silent.
    agents->update(1, {5});
    agents->update(1, {5});
    EXPECT_EQ(log.take(), "0:6>9");
    agents->add({std::numeric_limits<int>::max()});
    // Adding the largest int to 9 passes the maximum by 9; the first step lands on the minimum,
    // the other eight give minimum + 8.
    EXPECT_EQ(stars->content(), std::numeric_limits<int>::min() + 8);
}

}  // namespace
}  // namespace Testing
