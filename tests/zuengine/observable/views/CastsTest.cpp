/*
 * Checks views that convert lists and maps of shared pointers between a base and a derived class.
 * The grouped cases widen agents to items and narrow them again, which must give back the very
 * same pointers, nulls included. The single tests cover an element that is not of the derived
 * class, and a join of lists with different pointer types.
 */
#include "zuengine/observable/views/Casts.h"

#include "ViewTrial.h"
#include "tests/support/LogCapture.h"
#include "zuengine/observable/views/ConcatenatedSeq.h"
#include "zuengine/observable/views/ValueMappedMap.h"

using namespace ZuEngine;

namespace Testing {
namespace {

// The virtual destructor makes the type polymorphic, which a checked conversion from Item down to
// Agent at run time relies on.
struct Item {
    virtual ~Item() = default;
};
struct Agent : Item {};

using ItemPtr = std::shared_ptr<const Item>;
using AgentPtr = std::shared_ptr<const Agent>;

/// One agent for each number that a trial draws, and null for 0.
AgentPtr agentOf(int number) {
    // Each pointer shares ownership of the whole array but points at one element, so equal numbers
    // give equal pointers and lists can be compared by identity. Numbers must stay within 0 to 19;
    // at() throws beyond that.
    static const auto agents = std::make_shared<std::array<Agent, 20>>();
    return number == 0 ? nullptr : AgentPtr(agents, &agents->at(number));
}

VIEW_CASES(Casts,
           {"seq",
            [](ViewTrial& trial) {
                const auto agents = trial.seq() | map(agentOf);
                trial.expect(agents | castTo<Item>() | castToCovariant<Agent>(), [=] { return agents->toList(); });
            }},
           {"map", [](ViewTrial& trial) {
                const auto agents = trial.map() | mapValue(agentOf);
                // Copies the mapped view at each call, so the expectation follows the source's
                // present entries.
                const auto expected = [=] { return std::map<int, AgentPtr>(agents->begin(), agents->end()); };
                trial.expectMap(agents | castTo<Item>() | castToCovariant<Agent>(), expected);
                trial.expectThat(agents | castTo<Item>() | castToCovariant<Agent>(),
                                 [=](Map<int, AgentPtr>& view) { expectLists(view, expected()); });
            }});

TEST(Casts, AnObjectOfAnotherClassFailsOnlyWhereItIsConverted) {
    const LogCapture quiet;
    const auto items = MutableSeq<ItemPtr>::create({agentOf(1)});
    const SeqPtr<AgentPtr> agents = items | castToCovariant<Agent>();
    int heardAsAgents = 0, heardAsItems = 0;
    const auto narrow = agents->onAnyChange([&] { ++heardAsAgents; });
    const auto wide = items->onAnyChange([&] { ++heardAsItems; });

    // The plain item is stored before its listeners run, so the addition stays in place although
    // the call throws. The narrowed listener fails on conversion before its counter moves, while
    // the listener on the items is still told.
    EXPECT_THROW(items->add(std::make_shared<Item>()), EventFireException);
    EXPECT_EQ(heardAsAgents, 0);
    EXPECT_EQ(heardAsItems, 1);
    EXPECT_EQ(agents->Count(), 2);
    EXPECT_THROW(agents->at(1), InvalidCastException);

    agents->unregister();
    // The element removed is a real agent, so its conversion succeeds and the narrowed listener
    // counts its first event.
    items->removeAt(0);
    EXPECT_EQ(heardAsAgents, 1) << "earlier listeners are subscribed to the source";
}

TEST(Casts, JoinWidensItsListsToTheirCommonType) {
    const ItemPtr item = std::make_shared<Item>();
    // Neither list is cast by hand: the declared result type requires join to settle on the base
    // pointer.
    const SeqPtr<ItemPtr> joined =
        MutableSeq<AgentPtr>::create({agentOf(1)}) | join(MutableSeq<ItemPtr>::create({item}));
    EXPECT_THAT(*joined, testing::ElementsAre(agentOf(1), item));
}

}  // namespace
}  // namespace Testing
