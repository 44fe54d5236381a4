/*
 * Checks what the observable list, single-value list and set announce and what state they are in
 * when a listener interferes. A typical test attaches an EventLog to a collection, changes it, and
 * compares the recorded text, so the order of announcements matters as much as their content.
 * Other tests let a listener throw, add elements or drop the last reference in the middle of a
 * change.
 */
#include "../EventLog.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/containers/MutableSingleSeq.h"
#include "zuengine/observable/containers/ObservableSet.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace ZuEngine;
using testing::ElementsAre;
using Testing::EventLog;
using testing::ThrowsMessage;

namespace {

using Texts = MutableSeq<std::string>;

TEST(MutableSeq, AnnouncesEachElementChangeInOrder) {
    // Each change starts from a, b, a. An update is announced even when the value stays equal.
    // Replacing overwrites position by position and then adds or removes at the end, and clearing
    // runs from the back so that the remaining indexes stay valid. A negative remainder counts as
    // zero.
    const std::pair<std::function<void(Texts&)>, std::string> cases[] = {
        {[](Texts& seq) {
             seq.addRange({"d", "e"});
         },
         "+3:d +4:e"},
        {[](Texts& seq) { seq.insert(3, "d"); }, "+3:d"},
        {[](Texts& seq) { seq.update(1, seq[1]); }, "1:b>b"},
        {[](Texts& seq) { seq.remove(seq[2]); }, "-0:a"},
        {[](Texts& seq) {
             seq.replaceWith({"a", "x"});
         },
         "0:a>a 1:b>x -2:a"},
        {[](Texts& seq) {
             seq.replaceWith({"w", "x", "y", "z"});
         },
         "0:a>w 1:b>x 2:a>y +3:z"},
        {[](Texts& seq) { seq.clearUntilRemaining(5); }, ""},
        {[](Texts& seq) { seq.clearUntilRemaining(-1); }, "-2:a -1:b -0:a"},
    };
    for (const auto& [change, expected] : cases) {
        const auto seq = Texts::create({"a", "b", "a"});
        EventLog log(seq);
        change(*seq);
        EXPECT_EQ(log.take(), expected);
    }
}

TEST(MutableSeq, RefusesBadIndexesAndWalksAcrossAChange) {
    const auto seq = MutableSeq<int>::create({1, 2});
    EventLog log(seq);
    EXPECT_THROW(seq->insert(3, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(seq->removeAt(2), ArgumentOutOfRangeException);
    EXPECT_THROW(seq->update(-1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(seq->at(2), ArgumentOutOfRangeException);
    EXPECT_THROW(seq->remove(7), ArgumentOutOfRangeException);
    EXPECT_EQ(log.take(), "");

    auto walk = seq->begin();
    seq->update(0, 5);
    // The iterator keeps the value it read, so it still shows 1 after the update. Advancing is
    // what detects the change.
    EXPECT_EQ(*walk, 1);
    EXPECT_THROW(++walk, InvalidOperationException);
    // Adding the first element changes the very list being walked, so the walk fails on its next
    // step.
    EXPECT_THROW(seq->addRange(seq), InvalidOperationException);
}

TEST(MutableSeq, AListenerMayGrowTheList) {
    const Testing::LogCapture quiet;
    const auto seq = Texts::create();
    // Forty characters normally exceed a string's inline buffer, so a reference left behind when
    // the list grows would show up as a wrong text.
    const std::string first(40, 'a');
    const auto grow = seq->registerAddedOnly([&](int index, const std::string&) {
        if (index == 0)
            seq->addRange({"b", "c"});
    });
    EventLog log(seq);
    seq->add(first);
    // The log registered after the listener that adds, yet it hears index 0 first: the nested
    // additions wait until the running announcement has reached everyone.
    EXPECT_EQ(log.take(), "+0:" + first + " +1:b +2:c");
}

TEST(MutableSeq, AFailingListenerEndsABulkChangeWithTheElementApplied) {
    const Testing::LogCapture quiet;
    const auto seq = MutableSeq<int>::create();
    // Listens to index 1 alone. The element 2 is stored before its announcement fails, so it
    // stays, and 3 is never added.
    const auto failing = seq->monitor(1, [] { throw Exception(); });
    EXPECT_THROW(seq->addRange({1, 2, 3}), EventFireException);
    EXPECT_THAT(*seq, ElementsAre(1, 2));
}

TEST(MutableSeq, SurvivesLosingItsLastHolderInMidChange) {
    auto seq = MutableSeq<int>::create({1, 2, 3});
    const std::weak_ptr<Observable> watched = seq;
    // After the reset below, this registration is what keeps the list alive. The handler releases
    // it during the first removal, so clear has to hold the list itself until it returns, and
    // afterwards nothing does.
    Registration listener = seq->onAnyChange([&] { listener = nullptr; });
    auto& list = *seq;
    seq.reset();
    list.clear();
    EXPECT_TRUE(watched.expired());
}

TEST(MutableSeq, KeepsItsContentButNotItsListenersWhenUnregistered) {
    const auto seq = MutableSeq<bool>::create({true});
    EventLog log(seq);
    seq->unregister();
    seq->update(0, false);
    EXPECT_EQ(log.take(), "");
    EXPECT_THAT(*seq, ElementsAre(false));
    // Asking for an event after unregister is an error, although changing the content still works.
    EXPECT_THROW(seq->onAdded(), InvalidOperationException);
}

TEST(MutableSingleSeq, AnnouncesOnlyRealChanges) {
    const auto single = MutableSingleSeq<double>::create();
    EventLog log(single);
    EXPECT_THAT([&] { single->content(); }, ThrowsMessage<Exception>("value not set"));
    EXPECT_EQ(single->tryGetContent(), std::nullopt);

    single->unSet();
    // Negative zero equals zero, so the second value is not announced and the third is reported as
    // a change from 0 to 2.
    for (const double value : {0.0, -0.0, 2.0})
        single->setContent(value);
    // The index is not checked: position 3 yields the one value held.
    EXPECT_EQ(single->at(3), 2);
    auto walk = single->begin();
    single->unSet();
    // Unlike in MutableSeq, the iterator survives the change; it keeps its value and then reaches
    // the end.
    EXPECT_EQ(*walk, 2);
    EXPECT_EQ(++walk, single->end());
    single->setContent(2);
    EXPECT_EQ(log.take(), "+0:0 0:0>2 -0:2 +0:2");

    single->setContent(std::nan(""));
    log.take();
    // A NaN is unequal to itself under ==, yet setting it over a held NaN must count as no change.
    single->setContent(std::nan(""));
    EXPECT_EQ(log.take(), "");
}

TEST(MutableSingleSeq, KeepsTheHeldValueWhenItsComparerSeesNoChange) {
    // Two numbers with the same last digit count as equal, so 11 does not replace 1.
    const auto single = MutableSingleSeq<int>::withComparer([](int a, int b) { return a % 10 == b % 10; });
    single->setContent(1);
    single->setContent(11);
    EXPECT_EQ(single->content(), 1);
}

TEST(MutableSingleSeq, ReadsItsContentAsADerivedClass) {
    const auto single = MutableSingleSeq<std::shared_ptr<Exception>>::create();
    // An empty list and a value of another class both give an empty result, not an exception.
    EXPECT_FALSE(single->tryGetContent<IOException>());
    single->setContent(std::make_shared<IOException>());
    EXPECT_TRUE(single->tryGetContent<IOException>());
    EXPECT_FALSE(single->tryGetContent<FormatException>());
}

TEST(ObservableSet, HoldsDistinctValuesInTheOrderOfAddition) {
    const auto set = ObservableSet<std::string>::create({"x", "y", "z"});
    EventLog log(set);
    EXPECT_THAT(
        [&] {
            // Elements before the duplicate stay: "a" is added, "x" throws, and "b" is never
            // reached.
            set->addRange({"a", "x", "b"});
        },
        ThrowsMessage<ArgumentException>("Value already exist in set: x"));
    EXPECT_THAT([&] { set->remove("w"); }, ThrowsMessage<KeyNotFoundException>("Value not found in set: w"));
    set->remove("y");
    EXPECT_FALSE(set->contains("y"));
    // Replacing clears from the back and then adds afresh, so "z" is removed and announced again
    // although it was already present.
    set->replaceWith("z");
    set->replaceWith({"y", "z"});
    EXPECT_EQ(log.take(), "+3:a -1:y -2:a -1:z -0:x +0:z -0:z +0:y +1:z");

    set->unregister();
    set->add("q");
    // Membership has to follow a change even with the listeners gone, so it cannot depend on the
    // announcements.
    EXPECT_TRUE(set->contains("q"));
    EXPECT_EQ(log.take(), "");
}

TEST(ObservableSet, MembershipMatchesTheListAfterADisturbedClear) {
    const Testing::LogCapture quiet;
    const auto set = ObservableSet<int>::create({1, 2, 3});
    Registration listener = set->registerRemovedOnly([&](int, int) {
        // Removal starts with 3 at the back, but the set already denies holding 1, which is still
        // in the list at that moment.
        EXPECT_FALSE(set->contains(1));
        throw Exception();
    });
    EXPECT_THROW(set->clear(), EventFireException);
    // The clear broke off after removing 3. Membership must be brought back in line with the list,
    // which still holds 1 and 2.
    EXPECT_TRUE(set->contains(1));
    EXPECT_FALSE(set->contains(3));

    // Adds a value while the clear is running. The clear removes this one too, and membership must
    // forget it along with the list.
    listener = set->onRemoved().registerOnce([&] { set->add(9); });
    set->clear();
    EXPECT_TRUE(set->empty());
    EXPECT_FALSE(set->contains(9));
}

}  // namespace
