/*
 * Follows a state machine for game screens through a trail of text that states and listeners
 * append to. A change exits the old state, tells the before listeners, enters the new state and
 * tells the after listeners. What a request made meanwhile does depends on the moment: during an
 * enter it waits, during an exit or an after listener it throws.
 */
#include "zustage/services/statemachine/StateMachine.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;

// None stands for no state, as in the trail of the first enter and of a clear. Missing is not
// registered, so requests for it fail.
BOOST_DEFINE_ENUM_CLASS(Screen, None, Boot, Map, Shop, Missing)
using enum Screen;

struct Offer : StateParamOf<Offer> {
    int price = 0;
};

// Writes to the trail before calling its hook, so the entry is there even if the hook throws or
// asks for another change. It holds the trail by reference, which must therefore outlive it.
struct Step : GameFlowState<Screen> {
    Step(Screen id, std::string& trail) : id(id), trail(trail) {}

    Screen stateId() const override { return id; }
    void onEnter() override {
        trail += formatText("enter {0} from {1}; ", id, prevState);
        entering();
    }
    void onExit(Screen next) override {
        trail += formatText("exit {0} to {1}; ", id, next);
        leaving();
    }

    using GameFlowState::goToStateIfCurrentState, GameFlowState::setSharedData, GameFlowState::stateParamAs,
        GameFlowState::tryGetSharedDataAs;

    Screen id;
    std::string& trail;
    std::function<void()> entering = [] {};
    std::function<void()> leaving = [] {};
};

class StateMachineTest : public Test {
protected:
    StateMachineTest() {
        // Boot gets a group of its own, while Map and Shop share one, which decides what shared
        // data they see.
        for (Screen id : {Boot, Map, Shop})
            machine.registerState(std::make_shared<Step>(id, trail), id == Boot ? "start" : "play");
    }

    Step& step(Screen id) { return *machine.tryGetStateAs<Step>(id); }
    Screen current() const { return machine.currentGameState()->stateId(); }

    Testing::LogCapture log;
    // Has to come before the machine, whose states refer to it.
    std::string trail;
    StateMachine<Screen> machine;
};

TEST_F(StateMachineTest, TheLastRequestOfAnEnterRunsAfterTheChangeWithItsParameter) {
    machine.onBeforeChangeStateFromTo().addListener([this](Screen, Screen) { trail += "before; "; });
    machine.onChangedStateFromTo().addListener([this](Screen, Screen) { trail += "after; "; });
    step(Boot).entering = [this] {
        Offer offer;
        offer.price = 7;
        machine.changeState(Map);
        // Replaces the request for Map. The offer is local to this handler and the change happens
        // after it returns, so a copy is passed on.
        machine.changeState(Shop, offer.Clone());
        // An unknown screen is logged and does not push out the waiting request for Shop.
        machine.changeState(Missing);
    };
    machine.changeState(Boot);
    EXPECT_EQ(trail, "before; enter Boot from None; after; exit Boot to Shop; before; enter Shop from Boot; after; ");
    EXPECT_THAT(log.errors(), ElementsAre("Cannot Change State - State Not Found: Missing"));
    EXPECT_EQ(step(Shop).stateParamAs<Offer>()->price, 7);

    // Clearing exits the current state towards None, and also drops the parameter that Shop had
    // received.
    machine.clear();
    EXPECT_THAT(trail, EndsWith("after; exit Shop to None; "));
    EXPECT_FALSE(step(Shop).stateParamAs<Offer>());
    EXPECT_FALSE(machine.currentGameState());
}

TEST_F(StateMachineTest, ARefusalLeavesTheChangeUnderWayAndDropsWhatWaited) {
    const auto insist = [this] {
        EXPECT_THROW(machine.changeState(Shop), NotSupportedException);
        // The repeat shows that the first refusal did not lift the block.
        EXPECT_THROW(machine.changeState(Shop), NotSupportedException);
    };
    machine.changeState(Boot);
    step(Boot).leaving = insist;
    step(Map).entering = [this] { machine.changeState(Shop); };
    // Added after Boot was entered, so it runs for the change to Map. By then Map's enter has left
    // a request for Shop waiting, and the refusal here discards it, which is why Map stays
    // current.
    machine.onChangedStateFromTo().addListener([&](Screen, Screen) { insist(); });
    machine.changeState(Map);
    EXPECT_EQ(current(), Map);
}

TEST_F(StateMachineTest, AnAbandonedChangeBlocksNothing) {
    step(Boot).entering = [this] {
        machine.changeState(Shop);
        throw Exception("enter");
    };
    // The exception reaches the caller, and the request for Shop made just before it is forgotten.
    EXPECT_THROW(machine.changeState(Boot), Exception);
    machine.changeState(Map);
    EXPECT_EQ(current(), Map);

    step(Map).leaving = [] { throw Exception("exit"); };
    EXPECT_THROW(machine.changeState(Shop), Exception);
    step(Map).leaving = [] {};
    machine.changeState(Shop);
    EXPECT_EQ(current(), Shop);
}

TEST_F(StateMachineTest, AStateThatWasLeftCannotSteer) {
    machine.changeState(Map);
    // Boot is not the current state, so its request is logged and changes nothing. The same call
    // from Map works.
    step(Boot).goToStateIfCurrentState(Shop);
    EXPECT_THAT(log.errors(), ElementsAre("Wrong state! To: Shop CurrentState: Map"));
    step(Map).goToStateIfCurrentState(Shop);
    EXPECT_EQ(current(), Shop);
}

TEST_F(StateMachineTest, DataIsSharedWithinAGroup) {
    step(Map).setSharedData("gold", 5);
    EXPECT_EQ(step(Shop).tryGetSharedDataAs<int>("gold"), 5);
    EXPECT_EQ(step(Boot).tryGetSharedDataAs<int>("gold"), std::nullopt);
    // A value of another type is an error, unlike a missing one, which gives an empty result.
    EXPECT_THROW(step(Shop).tryGetSharedDataAs<float>("gold"), InvalidCastException);
}

}  // namespace
