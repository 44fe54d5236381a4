/*
 * Checks that filtered lists, sets and single values match a filter applied afresh to the source.
 * Two further tests fix how sparingly the predicate is called, at which positions changes are
 * announced, and how the view reacts when another listener alters the source in the middle of an
 * event.
 */
#include "zuengine/observable/views/Filter.h"

#include "../EventLog.h"
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"

using namespace ZuEngine;

namespace Testing {
namespace {

VIEW_CASES(Filter,
           {"seq",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expect(source | filterBy(isEven), [=] { return where(source, isEven); });
            }},
           {"set",
            [](ViewTrial& trial) {
                const auto source = trial.set();
                trial.expect(source | filterBy(isEven), [=] { return where(source, isEven); });
            }},
           {"single", [](ViewTrial& trial) {
                const auto source = trial.single();
                trial.expect(source | filterBy(isEven), [=] { return where(source, isEven); });
            }});

TEST(FilteredSeq, ExaminesOnlyNewValuesAndAnnouncesAtItsOwnPositions) {
    const auto source = MutableSeq<int>::create({1, 2, 3, 4});
    std::vector<int> examined;
    // emplace_back returns the stored number, so recording it and testing it are one step and the
    // list shows each call of the predicate.
    EventLog log(source | filterBy([&](int number) { return isEven(examined.emplace_back(number)); }));
    source->insert(0, 6);
    source->update(1, 8);
    source->update(2, 5);
    source->update(4, 4);
    source->update(3, 7);
    source->removeAt(0);
    // Positions are those of the view: after the insertion it holds 6, 2, 4, so turning 1 into 8
    // adds at index 1. Replacing 4 by 4 is still an update, while 3 to 7 fails before and after
    // and stays silent. The removal needs no new call of the predicate.
    EXPECT_EQ(log.take(), "+0:6 +1:8 -2:2 2:4>4 -0:6");
    EXPECT_THAT(examined, testing::ElementsAre(1, 2, 3, 4, 6, 8, 5, 4, 7));
}

TEST(FilteredSeq, FailsCleanlyOnTheStaleIndexOfANestedChange) {
    const LogCapture log;
    const auto source = MutableSeq<int>::create();
    // Registered before the view, so it has already taken the value out again when the view hears
    // of the addition, and index 0 no longer exists in the source.
    const auto earlierListener = source->registerAddedOnly([&](int index, int) { source->removeAt(index); });
    const auto view = source | filterBy(isEven);
    EXPECT_THROW(source->add(2), EventFireException);
    EXPECT_THAT(log.exceptions(), testing::Contains(testing::HasSubstr("ArgumentOutOfRangeException")));
}

}  // namespace
}  // namespace Testing
