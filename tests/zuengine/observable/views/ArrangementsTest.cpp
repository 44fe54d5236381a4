/*
 * Checks views that reorder, cut, join or pad a sequence, in two ways. The grouped cases build a
 * view over a source drawn by a trial and pair it with a function that recomputes the expected
 * contents from that source with plain lists, so the view's bookkeeping is held against a simple
 * model. Cases whose view has settings of its own, such as a range or a page, also register a
 * change that moves the view and the model together. The single tests then pin down exact event
 * orders, refused arguments and iterator ends that a comparison of contents would not show.
 */
#include "../EventLog.h"
#include "ViewTrial.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Random.h"
#include "zuengine/observable/views/ConcatenatedSeq.h"
#include "zuengine/observable/views/InversedSeq.h"
#include "zuengine/observable/views/PaddedSeq.h"
#include "zuengine/observable/views/ShuffledSeq.h"
#include "zuengine/observable/views/SlicedSeq.h"

#include <set>

using namespace ZuEngine;
using testing::ElementsAre;

namespace Testing {
namespace {

using Ints = ViewTrial::Ints;

// Clamps both ends, so callers may pass a start below zero or an end past the count. For two
// elements, takeRight(3) asks for start -1 and gets indexes 0 and 1, and an end of 99 simply means
// up to the last element.
Ints window(const SeqPtr<int>& source, int start, int end) {
    Ints shown;
    for (int index = std::max(start, 0); index < std::min(end, source->Count()); ++index)
        shown.push_back(source->at(index));
    return shown;
}

Ints concatenation(const std::vector<SeqPtr<int>>& parts) {
    Ints all;
    for (const auto& part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

VIEW_CASES(Orders,
           {"inverse",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expect(source | inverse(), [=] {
                    const Ints numbers = source->toList();
                    return Ints(numbers.rbegin(), numbers.rend());
                });
            }},
           {"shuffle", [](ViewTrial& trial) {
                // Seeding from the trial's own draw ties the shuffle to the trial, and it has to
                // happen before the view is built, because the order is drawn then.
                Random::seed(trial.draw(0, 999));
                const auto source = trial.seq();
                // The model lists the source order, so the comparison has to ignore positions: a
                // shuffle promises the same elements, not their places.
                trial.expect(
                    source | shuffle(), [=] { return source->toList(); }, Order::Any);
            }});

VIEW_CASES(Windows,
           {"fixed",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                trial.expect(source | slice(2, 5), [=] { return window(source, 2, 5); });
                trial.expect(source | takeLeft(3), [=] { return window(source, 0, 3); });
                trial.expect(source | takeRight(3), [=] { return window(source, source->Count() - 3, 99); });
                trial.expect(ShiftedIndexSeq<int>::create(source, 2), [=] { return window(source, 2, 99); });
            }},
           {"moving",
            [](ViewTrial& trial) {
                const auto source = trial.seq();
                const auto view = source | slice(0, 0);
                // Shared by the change and the expectation below, which are separate closures that
                // copy what they capture; a plain pair would leave the expectation with the
                // starting range.
                const auto range = std::make_shared<std::pair<int, int>>();
                // The weak pointer keeps this closure from prolonging the view's life. Once the
                // view is gone, none of the branches runs, and the range stays as it was.
                trial.alsoChange([&trial, range, weak = std::weak_ptr(view)] {
                    auto& [start, end] = *range;
                    const int move = trial.draw(0, 2), amount = trial.draw(0, 3);
                    const auto view = weak.lock();
                    if (view && move == 0) {
                        start = trial.draw(0, 6);
                        end = start + amount;
                        // The range may lie partly or wholly past the end of the source, for
                        // example 6 to 9 over four elements; the model then shows nothing.
                        view->setRange(start, end);
                    } else if (view && move == 1) {
                        end += amount;
                        view->expandBy(amount);
                    } else if (view && end - amount >= start) {
                        // Contracting below the start is refused with an exception, so a move that
                        // would do so is left out. With range 2 to 4 an amount of 3 is skipped.
                        end -= amount;
                        view->contractBy(amount);
                    }
                });
                trial.expect(view, [=] { return window(source, range->first, range->second); });
            }},
           {"pages", [](ViewTrial& trial) {
                const auto source = trial.seq();
                const auto view = source | paged(3);
                const auto page = std::make_shared<int>(1);
                // Rounds up: seven elements give 9 / 3 = 3 pages. An empty source gives 2 / 3 = 0,
                // which is raised to 1, since the page number does not go below the first page.
                const auto lastPage = [=] { return std::max((source->Count() + 2) / 3, 1); };
                trial.alsoChange([=, &trial, weak = std::weak_ptr(view)] {
                    const bool forward = trial.draw(0, 2) > 0;
                    *page = std::clamp(*page + (forward ? 1 : -1), 1, lastPage());
                    if (const auto pages = weak.lock())
                        forward ? pages->nextPage() : pages->prevPage();
                });
                // When the source shrinks, the page falls back to the last one, and the lower
                // number is written back, so later growth does not return the view to its former
                // page.
                trial.expect(view, [=] {
                    *page = std::min(*page, lastPage());
                    // Pages count from 1, so page 2 covers indexes 3 to 5.
                    return window(source, 3 * *page - 3, 3 * *page);
                });
            }});

VIEW_CASES(Extensions,
           {"join",
            [](ViewTrial& trial) {
                const SeqPtr<int> list = trial.seq(), single = trial.single(), set = trial.set();
                const SeqPtr<int> fixed = MutableSeq<int>::create({-1});
                trial.expect(list | join(single, set), [=] { return concatenation({list, single, set}); });
                // The same list stands at both ends, so one change to it has to appear at two
                // offsets.
                trial.expect(list | join(std::vector{set, list}), [=] { return concatenation({list, set, list}); });
                trial.expect(list | prepend(-1) | append(-1), [=] { return concatenation({fixed, list, fixed}); });
            }},
           {"flatten",
            [](ViewTrial& trial) {
                const std::vector<SeqPtr<int>> parts{trial.seq(), trial.seq(), trial.single()};
                const auto outer = MutableSeq<SeqPtr<int>>::create({parts[0]});
                trial.alsoChange([=, &trial] {
                    // An index at or past the count means an insertion, a lower one an update or a
                    // removal. With four parts each index from 0 to 3 is taken, so these changes
                    // stop growing the outer list there, while an empty one can only receive a
                    // part.
                    const int index = trial.draw(0, 3);
                    // Parts are drawn with repetition, so one inner list can stand in the outer
                    // list several times and its changes then count once for each place.
                    const SeqPtr<int> part = parts[trial.draw(0, 2)];
                    if (index >= outer->Count())
                        outer->insert(trial.draw(0, outer->Count()), part);
                    else if (trial.draw(0, 1) == 0)
                        outer->update(index, part);
                    else
                        outer->removeAt(index);
                });
                trial.expect(outer | flatten(), [=] { return concatenation(outer->toList()); });
            }},
           {"pad", [](ViewTrial& trial) {
                // Lengths up to 7 lie on both sides of the padded width 5, so padding can shrink
                // to nothing and come back.
                const auto source = trial.seq({.longest = 7});
                // The value depends on the position, so padding that is put in the wrong place
                // shows: position 3 must hold -4.
                const auto padding = [](int position) { return -1 - position; };
                trial.expect(source | padRight(padding, 5), [=] {
                    Ints padded = source->toList();
                    while (padded.size() < 5)
                        padded.push_back(padding(static_cast<int>(padded.size())));
                    return padded;
                });
                trial.expect(source | padLeft([](int) { return -1; }, 5), [=] {
                    Ints padded = source->toList();
                    // Two elements get three values in front, seven get none. The lower bound of
                    // zero matters because a negative count would turn into a huge unsigned one.
                    padded.insert(padded.begin(), std::max(5 - source->Count(), 0), -1);
                    return padded;
                });
            }});

// Removing 2 and adding it again must give it a newly drawn place while 1 and 3 keep their
// relative order. Three elements have six orders, and both the first draw and the later addition
// have to reach all of them within the hundred rounds, which the fixed seed makes repeatable.
TEST(ShuffledSeq, ReachesEveryOrderAndKeepsTheOneItDrew) {
    Random::seed(1);
    std::set<Ints> drawn, afterAddition;
    for (int round = 0; round < 100; ++round) {
        const auto source = MutableSeq<int>::create({1, 2, 3});
        const auto view = source | shuffle();
        const Ints order = view->toList();
        drawn.insert(order);
        source->remove(2);
        source->add(2);
        afterAddition.insert(view->toList());
        // For the order 3, 2, 1 this leaves 3, 1, which the odd elements of the view must still
        // show after the addition.
        Ints others = order;
        std::erase(others, 2);
        EXPECT_EQ(where(view, std::not_fn(isEven)), others);
    }
    EXPECT_EQ(drawn.size(), 6u);
    EXPECT_EQ(afterAddition.size(), 6u);
}

TEST(SlicedSeq, RemovesBeforeItAddsAndSignalsLast) {
    const auto source = MutableSeq<int>::create({0, 1, 2, 3, 4, 5, 6});
    const auto view = source | slice(2, 5);
    EventLog log(view);
    std::vector<std::string> signals;
    // Taking the log inside the signal handler records which element events had already arrived by
    // then, and empties it for the next signal.
    const auto grown = view->onMaxChanged().register_([&] { signals.push_back("max " + log.take()); });
    const auto moved = view->onRangeChanged().register_([&] { signals.push_back("range " + log.take()); });
    source->insert(0, 9);
    source->removeAt(0);
    source->add(7);
    view->expandBy(1);
    view->contractTo(3);
    view->setRange(2, 4);
    // The insertion turns 2, 3, 4 into 1, 2, 3, with the removal at the end coming first, so the
    // view does not outgrow its range. The appended 7 lies outside the range but still changes the
    // maximum. Expanding and contracting give no range signal here, so their events pile up until
    // setRange. contractTo(3) names an end index, not a length, and leaves just the 2.
    EXPECT_THAT(signals, ElementsAre("max -2:4 +0:1", "max -0:1 +2:4", "max ", "range +3:5 -3:5 -2:4 -1:3 0:2>2 +1:3"));

    // With the range 2 to 4, an expansion may not lower the end, and a contraction may neither
    // pass the start nor raise the end. The refused calls leave the range as it was.
    EXPECT_THROW(view->expandTo(3), ArgumentException);
    EXPECT_THROW(view->contractTo(1), ArgumentException);
    EXPECT_THROW(view->contractTo(5), ArgumentException);
    EXPECT_EQ(view->range(), ImmutablePair(2, 4));
}

TEST(SlicedSeq, StaysInOrderWhenAListenerExpandsItDuringAnExpansion) {
    const LogCapture quiet;
    const auto view = MutableSeq<int>::create({0, 1, 2, 3, 4, 5}) | slice(0, 0);
    // The nested call comes while the outer expansion is still adding. The first addition asks for
    // two more elements, so 3 + 2 = 5 must appear, each once and in source order.
    const auto filling = view->registerAddedOnly([&](int index, int) { view->expandBy(index == 0 ? 2 : 0); });
    view->expandBy(3);
    EXPECT_THAT(*view, ElementsAre(0, 1, 2, 3, 4));
}

// Five elements in pages of two make three pages. Page 3 is accepted, then 4 and 0 are ignored
// without an exception, which leaves the last page with its single element.
TEST(Paging, IgnoresPagesThatDoNotExist) {
    const auto pages = MutableSeq<int>::create({1, 2, 3, 4, 5}) | paged(2);
    for (const int page : {3, 4, 0})
        pages->setCurrentPage(page);
    EXPECT_EQ(pages->currentPage(), 3);
    EXPECT_THAT(*pages, ElementsAre(5));
}

// Shifts add up: 1 + 1 starts the view at index 2. A further -3 would lead to -1, so it throws and
// the start stays at 2.
TEST(ShiftedIndexSeq, ShiftsFromItsPresentStartButNotBelowZero) {
    const auto view = ShiftedIndexSeq<int>::create(MutableSeq<int>::create({0, 1, 2, 3}), 1);
    view->shift(1);
    EXPECT_THROW(view->shift(-3), ArgumentOutOfRangeException);
    EXPECT_THAT(*view, ElementsAre(2, 3));
}

// The three parts hold indexes 0 to 2. Too high and too low an index raise different exception
// types, and callers that catch one of them miss the other.
TEST(ConcatenatedSeq, RefusesAnIndexOutsideAllItsParts) {
    const auto view = MutableSeq<int>::create({1}) | prepend(0) | append(2);
    EXPECT_THAT([&] { view->at(3); }, testing::ThrowsMessage<IndexOutOfRangeException>("idx is greater than count: 3"));
    EXPECT_THROW(view->at(-1), ArgumentOutOfRangeException);
}

// The walk has to step over the empty first part before its first element, otherwise reading begin
// would already fail. Two steps past 7 and 8 reach the end, where reading throws instead of
// returning a stale value.
TEST(ConcatenatedSeq, AWalkSkipsAnEmptyPartAndHasNoElementAfterItsEnd) {
    const auto view = MutableSeq<int>::create() | join(MutableSeq<int>::create({7, 8}));
    EXPECT_THAT(std::vector<int>(view->begin(), view->end()), testing::ElementsAre(7, 8));
    auto walk = view->begin();
    std::advance(walk, 2);
    EXPECT_THAT([&] { *walk; }, testing::ThrowsMessage<IndexOutOfRangeException>("No More Element Here"));
    // A list of its own keeps the common message.
    EXPECT_THAT([&] { *MutableSeq<int>::create()->begin(); },
                testing::ThrowsMessage<InvalidOperationException>("no current element"));
}

// Padding on the right keeps elements at their source index, so an addition replaces one padding
// value, whereas on the left every element shifts forward by one. Removing the first element
// reverses this: the right view has to move the elements behind it.
TEST(PaddedSeq, UpdatesOnePositionAtTheBoundaryAndElsewhereAllThatShift) {
    const auto source = MutableSeq<int>::create({1});
    const auto padding = [](int position) { return 90 + position; };
    EventLog left(source | padLeft(padding, 4)), right(source | padRight(padding, 4));
    source->add(2);
    // The left view goes from 90, 91, 92, 1 to 90, 91, 1, 2, the right one from 1, 91, 92, 93 to
    // 1, 2, 92, 93.
    EXPECT_EQ(left.take(), "2:92>1 3:1>2");
    EXPECT_EQ(right.take(), "1:91>2");
    source->removeAt(0);
    EXPECT_EQ(left.take(), "2:1>90");
    EXPECT_EQ(right.take(), "0:1>2 1:2>91");
}

}  // namespace
}  // namespace Testing
