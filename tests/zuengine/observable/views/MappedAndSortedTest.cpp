/*
 * Checks views that map each element and views that keep a list sorted by one or more keys. The
 * grouped cases compare them with a list mapped or sorted from scratch. The single tests fix how
 * often the mapping runs, which events a move or an update causes, and how sorting treats repeated
 * keys and elements without equality.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/SortedSeq.h"

using namespace ZuEngine;
using testing::ElementsAre;

namespace Testing {
namespace {

int twice(int number) {
    return 2 * number;
}

// Works on its own copy of the argument, so the source list stays as it is.
ViewTrial::Ints doubled(ViewTrial::Ints numbers) {
    std::ranges::transform(numbers, numbers.begin(), twice);
    return numbers;
}

template <class Less>
auto sortedFromScratch(SeqPtr<int> source, Less less) {
    // Sorts the whole source at each call, so the view's placing of single elements is held
    // against an independent result.
    return [=] {
        auto numbers = source->toList();
        std::sort(numbers.begin(), numbers.end(), less);
        return numbers;
    };
}

VIEW_CASES(Mapped,
           {"seq",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expect(source | map(twice), [=] { return doubled(source->toList()); });
                // The filter sees the source value. Doubled numbers are all even, so a filter
                // applied after the mapping would let everything through and fail here.
                trial.expect(source | mapWithFilter(isEven, twice), [=] { return doubled(where(source, isEven)); });
            }},
           {"single",
            [](ViewTrial& trial) {
                const auto source = trial.single();
                // The declared type requires that mapping a single value gives a single value
                // again and not a general list.
                const SingleSeqPtr<int> view = source | map(twice);
                trial.expect(view, [=] { return doubled(source->toList()); });
            }},
           {"positions", [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expect(source | enforceOrder(), [=] { return source->toList(); });
                // Puts the position into the result: 7 at index 2 gives 207. An insertion at the
                // front therefore has to change each element behind it.
                trial.expect(source | mapWithIndex([](int index, int number) { return 100 * index + number; }), [=] {
                    auto numbers = source->toList();
                    for (int index = 0; index < source->Count(); ++index)
                        numbers[index] += 100 * index;
                    return numbers;
                });
            }});

VIEW_CASES(Sorted,
           {"oneKey",
            [](ViewTrial& trial) {
                // Sorting refuses a repeated key at creation, so the numbers have to be distinct.
                const auto source = trial.seq({.distinct = true});
                trial.expect(source | sortBy(twice), sortedFromScratch(source, std::less()));
                trial.expect(source | sortBy(twice, false), sortedFromScratch(source, std::greater()));
                trial.expect(source | sortBy(twice, InversedComparer<int>()),
                             sortedFromScratch(source, std::greater()));
            }},
           {"compositeKeys", [](ViewTrial& trial) {
                const auto source = trial.seq({.distinct = true});
                const auto byThree = [](int number) { return number % 3; };
                // false sorts before true, so odd numbers come first: 1, 2, 3, 4 becomes 1, 3, 2,
                // 4.
                trial.expect(source | sortBy(isEven, twice), sortedFromScratch(source, [](int x, int y) {
                                 return std::pair(isEven(x), x) < std::pair(isEven(y), y);
                             }));
                // The closing false turns the whole composite key around, not just its last part:
                // 1, 2, 3, 4 becomes 2, 4, 1, 3.
                trial.expect(source | sortBy(isEven, byThree, twice, false),
                             sortedFromScratch(source, [](int x, int y) {
                                 return std::tuple(isEven(x), x % 3, x) > std::tuple(isEven(y), y % 3, y);
                             }));
            }});

TEST(MappedSeq, MapsEachNewValueOnceAndNeverOnReadingOrRemoval) {
    const auto source = MutableSeq<int>::create({1, 2});
    // Returns the number of the call instead of a value, so each extra run of the mapping would
    // shift the later results.
    const auto serials = source | map([serial = 0](int) mutable { return ++serial; });
    EventLog log(serials);
    source->insert(0, 7);
    source->update(1, 1);
    source->removeAt(2);
    source->add(9);
    // The first two elements used calls 1 and 2. The update is mapped again although the value
    // stays 1, and the removal reports the stored 2. Reading the list afterwards adds no call.
    EXPECT_EQ(log.take(), "+0:3 1:1>4 -2:2 +2:5");
    EXPECT_THAT(*serials, ElementsAre(3, 4, 5));
}

TEST(OrderEnforcedSeq, AddsAndRemovesOnlyAtTheEnd) {
    // Changes in the middle are passed on as updates. When growing, the updates come first and the
    // addition last; when shrinking, the last element goes first and the updates then run from
    // back to front.
    const auto source = MutableSeq<int>::create({1, 2});
    EventLog log(source | enforceOrder());
    source->insert(0, 9);
    EXPECT_EQ(log.take(), "0:1>9 1:2>1 +2:2");
    source->removeAt(0);
    EXPECT_EQ(log.take(), "-2:2 1:1>2 0:9>1");
}

int tens(int number) {
    return number / 10;
}

TEST(SortedSeq, AnUpdateStaysOneOnlyWhileAKeyOfUpToTwoPartsIsUnchanged) {
    const auto source = MutableSeq<int>::create({20, 10, 30});
    EventLog log;
    log.listen(source | sortBy(tens, tens), "two");
    log.listen(source | sortBy(tens, tens, tens), "three");
    source->update(1, 11);
    // 10 and 11 share the key 1. With two parts the view sees that and reports an update, while
    // with three parts it takes the element out and puts it back at the same place.
    EXPECT_EQ(log.take(), "two0:10>11 three-0:10 three+0:11");
    source->update(1, 40);
    // The key changes from 1 to 4, so both views move the element from the front to the end.
    EXPECT_EQ(log.take(), "two-0:11 two+2:40 three-0:11 three+2:40");
}

TEST(SortedSeq, ARepeatedKeyFailsAtFirstAndLaterTakesTheOthersPlace) {
    EXPECT_THROW((void)(MutableSeq<int>::create({10, 11}) | sortBy(tens)), ArgumentException);

    const LogCapture logged;
    const auto source = MutableSeq<int>::create({20, 10, 30});
    const auto view = source | sortBy(tens);
    EventLog log(view);
    source->addRange({21, 22, 23});
    // 21, 22 and 23 share the key 2 with 20 and each took over its place, so the view now shows 23
    // there. The lookup goes by key and still finds a position for 20.
    EXPECT_EQ(view->indexOf(20), 1);
    source->remove(20);
    source->remove(23);
    source->remove(22);
    EXPECT_EQ(view->indexOf(21), -1);
    // Three removals from the source give one removal event and two warnings, because the view
    // holds a single place for the shared key. The source still contains 21, but the view no
    // longer does.
    EXPECT_EQ(log.take(), "1:20>21 1:21>22 1:22>23 -1:23");
    EXPECT_THAT(logged.warnings(), ElementsAre("SortedSeq: attempt to remove a removed value",
                                               testing::HasSubstr("non-existing sort key")));

    // The element left over in the source has no place in the view, so its update has nothing to
    // replace and arrives as an addition.
    source->update(source->indexOf(21), 24);
    EXPECT_EQ(log.take(), "+1:24") << "an element that comes back is new to the listeners";
}

TEST(SortedSeq, FindsElementsWithoutEqualityByTheirKey) {
    // The struct has no equality operator, so the view has to find the removed row by its rank and
    // cannot compare whole elements.
    struct Row {
        int rank;
    };
    const auto source = MutableSeq<Row>::create({{2}, {1}});
    const auto view = source | sortBy(&Row::rank);
    source->removeAt(1);
    ASSERT_EQ(view->Count(), 1);
    EXPECT_EQ(view->at(0).rank, 2);
}

}  // namespace
}  // namespace Testing
