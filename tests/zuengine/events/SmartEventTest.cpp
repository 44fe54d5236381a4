/*
 * Checks an event that calls its handlers in order and copes with whatever they do during a fire.
 * Most tests record calls as a name plus a value and compare the whole list. Fires and
 * registrations made while a fire runs are queued and carried out in turn afterwards. A
 * subscription lives as long as some copy of its handle, and unregistering through one copy ends
 * it for all. Other tests let handlers destroy the event, its owner or themselves, to prove that a
 * running fire keeps what it needs.
 */
#include "zuengine/events/SmartEvent.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SmartEventTest : testing::Test {
    Event<int>::Callback record(std::string name) {
        return [this, name](int value) { calls.push_back(name + std::to_string(value)); };
    }

    Testing::LogCapture log;
    std::vector<std::string> calls;
    SmartEvent<int> event;
};

// Passing itself to the event lets a registration or a running fire hold the owner when it is
// managed by a shared_ptr. The element is long enough to live on the heap, so a dangling reference
// to it would matter.
struct Collection : std::enable_shared_from_this<Collection> {
    SmartEvent<int, std::string> added{*this};
    std::string element = std::string(64, 'x');
};

TEST_F(SmartEventTest, CallsHandlersInOrderWhileAnyCopyOfTheirHandleLives) {
    Registration a = event.register_(record("a"));
    Registration b = event.register_(record("b"));
    Registration c = event.register_([&] { calls.push_back("c"); });
    // The subscription moves to another handle and continues, whereas b ends with its only handle.
    Registration copyOfA = std::exchange(a, nullptr);
    event.fire(1);
    b = nullptr;
    Registration(c).unregister();
    event.fire(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "c", "a2"));
}

TEST_F(SmartEventTest, QueuesFiresAndRegistrationsMadeInMidFireInTheirOrder) {
    Registration late;
    // Everything queued here waits until fire 1 has reached b. Then fire 2 runs, late is added,
    // and fire 3 is the first that late hears.
    Registration first = event.registerOnce([&] {
        event.fire(2);
        late = event.register_(record("late"));
        event.fire(3);
    });
    Registration second = event.register_(record("b"));
    event.fire(1);

    EXPECT_THAT(calls, ElementsAre("b1", "b2", "b3", "late3"));
    const std::string recursion = "WARNING: Recursive call of SmartEvent.fire() is not recommended - Value: ";
    EXPECT_THAT(log.warnings(), ElementsAre(recursion + "2", "Registration during event firing - Queuing Registration",
                                            recursion + "3"));
}

TEST_F(SmartEventTest, HandlersSeeTheValuesAsTheyWereFired) {
    SmartEvent<int, std::string> changed;
    std::string text = "first";
    Registration writer = changed.registerOnce([&] {
        // The queued fire keeps its own copy, so changing text afterwards does not alter it. The
        // same holds for the outer fire, whose reader still gets "first".
        changed.fire(2, text = "second");
        text = "third";
    });
    Registration reader = changed.register_([&](int, const std::string& value) { calls.push_back(value); });
    changed.fire(1, text);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(SmartEventTest, CollectsFailuresAndLeavesTheQueueForTheNextFire) {
    Registration late;
    Registration a = event.registerOnce([&](int value) {
        calls.push_back("once");
        if (value == 1)
            throw FormatException("one");
    });
    // This handler queues a registration, ends itself and then throws. The other handlers still
    // run, and the failures are thrown together at the end.
    Registration b = event.register_([&] {
        late = event.register_(record("late"));
        b.unregister();
        throw IOException("two");
    });
    Registration c = event.register_(record("c"));
    try {
        event.fire(1);
        FAIL();
    } catch (const EventFireException& failure) {
        EXPECT_EQ(failure.toString(), "[EventFireException: exceptions:\nFormatException: one\nIOException: two]");
    }
    EXPECT_THAT(log.exceptions(), ElementsAre("FormatException: one", "IOException: two"));

    event.fire(2);
    event.fire(3);
    // The one-time handler threw on 1, so it stays and is called again for 2. The queued
    // registration is taken up after fire 2, which is why late first hears 3.
    EXPECT_THAT(calls, ElementsAre("once", "c1", "once", "c2", "c3", "late3"));
}

TEST_F(SmartEventTest, AHandlerMayEndItselfAndLaterHandlers) {
    for (const bool drop : {true, false}) {
        calls.clear();
        Registration own, later;
        own = event.register_([&, name = std::string(64, 'n')] {
            // Ending its own subscription must not destroy the captures of the running handler,
            // which reads name right afterwards. The later handler is ended before its turn, so
            // neither is called again.
            for (Registration* handle : {&own, &later})
                drop ? void(*handle = nullptr) : handle->unregister();
            calls.push_back(name.substr(0, 1));
        });
        later = event.register_(record("later"));
        event.fire(1);
        event.fire(2);
        EXPECT_THAT(calls, ElementsAre("n"));
    }
}

TEST_F(SmartEventTest, ClearInMidFireStopsTheFireAndDropsTheQueue) {
    Registration dropped, kept;
    Registration a = event.register_([&, name = std::string(64, 'k')] {
        dropped = event.register_(record("dropped"));
        event.fire(2);
        // Clearing discards the queued registration and fire and keeps b from hearing 1. What is
        // registered after it belongs to the emptied event and hears 3.
        event.clear();
        kept = event.register_(record(name.substr(0, 1)));
    });
    Registration b = event.register_(record("b"));
    event.fire(1);
    EXPECT_THAT(calls, IsEmpty());
    event.fire(3);
    EXPECT_THAT(calls, ElementsAre("k3"));
}

TEST_F(SmartEventTest, AHandlerMayDestroyTheEventAndTheFiredValue) {
    auto owner = std::make_unique<Collection>();
    // The first handler destroys the event and the string being fired, yet the second must still
    // be called with an intact value.
    Registration a = owner->added.register_([&] { owner.reset(); });
    Registration b = owner->added.register_([&](int, const std::string& value) { calls.push_back(value); });
    owner->added.fire(0, owner->element);
    EXPECT_THAT(calls, ElementsAre(std::string(64, 'x')));
    // Ending a subscription whose event is already gone must be tolerated.
    b.unregister();
}

TEST_F(SmartEventTest, ARegistrationAndARunningFireKeepTheOwnerAlive) {
    auto owner = std::make_shared<Collection>();
    const std::weak_ptr<Collection> watched = owner;
    Collection& collection = *owner;
    Registration handle = owner->added.register_([&] {
        // This drops the registration's hold on the owner, so during the rest of the handler only
        // the running fire keeps it alive.
        handle.unregister();
        EXPECT_FALSE(watched.expired());
    });
    owner.reset();
    ASSERT_FALSE(watched.expired());
    collection.added.fire(0, "");
    EXPECT_TRUE(watched.expired());
}

TEST_F(SmartEventTest, EndingASubscriptionReleasesItsCapturesAtOnce) {
    const auto captured = std::make_shared<int>();
    Registration ended = event.register_([captured] {});
    Registration once = event.registerOnce([captured] {});
    ended.unregister();
    // The local pointer and the one-time handler remain; the ended handler let go although its
    // handle still exists.
    EXPECT_EQ(captured.use_count(), 2);
    event.fire(1);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(SmartEventTest, ADyingHandlerMayComeBackToTheEvent) {
    const std::function<void()> reentries[] = {[&] { event.fire(2); }, [&] { event.clear(); },
                                               [&] { (void)event.register_(record("late")); }};
    for (const auto& reenter : reentries) {
        for (int ending = 0; ending < 3; ++ending) {
            // A shared_ptr to null with a deleter still runs that deleter, so releasing the
            // handler's capture calls back into the event at that moment.
            auto farewell = std::shared_ptr<void>(nullptr, [&](void*) { reenter(); });
            const std::weak_ptr<void> watched = farewell;
            Registration handle = event.registerOnce([farewell = std::move(farewell)] {});
            // The three ways of ending, by dropping the handle, clearing or firing, are each tried
            // with the three callbacks, nine cases in all.
            ending == 0 ? void(handle = nullptr) : ending == 1 ? event.clear() : event.fire(1);
            EXPECT_TRUE(watched.expired());
        }
    }
}

TEST_F(SmartEventTest, AnAbsentHandlerIsPassedOverOnlyByAOneArgumentEvent) {
    Registration passedOver = event.register_(nullptr);
    EXPECT_NO_THROW(event.fire(1));

    SmartEvent<> closed;
    Registration failing = closed.register_(nullptr);
    // Without an argument the null handler is actually called, and that failure is reported by the
    // fire.
    EXPECT_THROW(closed.fire(), EventFireException);
}

TEST_F(SmartEventTest, TracesThreeArgumentFiresOnRequest) {
    // The flag on the argument-free form also governs the other forms, and it is static, so it
    // must be switched off again. Only the three-argument fire leaves a trace.
    SmartEvent<>::DEBUG = true;
    SmartEvent<int, int>().fire(1, 2);
    SmartEvent<int, bool, float>().fire(1, true, 0.5f);
    SmartEvent<>::DEBUG = false;
    EXPECT_THAT(log.messages(), ElementsAre("SmartEvent<int, bool, float> fire (before) - a: 1, b: True, c: 0.5"));
}

}  // namespace
}  // namespace ZuEngine
