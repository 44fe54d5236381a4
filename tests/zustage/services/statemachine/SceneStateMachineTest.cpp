/*
 * Runs a state machine built from scene components, on an object taken from a template pool. The
 * template's states carry numbers, and the machine starts in the lowest. Requests either ask, and
 * may be refused, or force the change; handlers on enter, exit and update let a case act in the
 * middle of one. Frames advance the machine's clock and the state's timer, and recycling the
 * object resets both machine and clock.
 */
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/FrameLoop.h"
#include "zustage/services/assets/pools/TemplatePoolCollection.h"
#include "zustage/services/statemachine/SceneStateController.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace ZuEngine;
using namespace ZuStage;
using namespace testing;

struct GloomStateID : StateID {
    using StateID::StateID;
};
// The numbers have gaps on purpose. No state in the template has the last one, so requests for it
// find nothing.
const GloomStateID Idle(0), Move(2), Die(5), Unused(3);

// One class serves as all three states, told apart by the number set in the template. Any number
// but 0 and 2 counts as Die.
struct GloomState : State<GloomStateID> {
    const GloomStateID& state() const override { return number == 0 ? Idle : number == 2 ? Move : Die; }
    // A parameter with this text makes the state refuse to be entered; any other, or none, is
    // accepted.
    bool _isReady(const ZuEngine::Value& param) override { return param != ZuEngine::Value("not yet"); }
    void _onEnter(const GloomStateID*, const ZuEngine::Value&) override { entering(); }
    void _Update(float) override { updating(); }

    int number = 0;
    std::function<void()> entering = [] {};
    std::function<void()> updating = [] {};

    DESCRIBE_FIELDS(GloomState, (State<GloomStateID>), number)
};
struct GloomMachine : SceneStateMachine<GloomStateID, GloomState> {};
struct Gloom : PoolableSceneStateController<GloomMachine> {};

// The template names these classes as tags, so they have to be registered before it is
// instantiated.
REGISTER_COMPONENT(GloomState);
REGISTER_COMPONENT(GloomMachine);
REGISTER_COMPONENT(Gloom);

class SceneStateMachineTest : public Test {
protected:
    // The states stand out of order and on both sides of the machine, so starting in 0 cannot come
    // from their position. Idle bans 5, and thus a plain request for Die. The collection is a
    // temporary, and the returned pointer keeps the pool alive.
    static std::shared_ptr<TemplatePool<Gloom>> makePool() {
        return TemplatePoolCollection<int>().initialize<Gloom>(0, SceneTemplate::fromXml(R"(
            <node>
              <Gloom/><GloomState number="5"/><GloomMachine/>
              <GloomState number="0" bannedSerialStates="5"/><GloomState number="2"/>
            </node>)"),
                                                               0, false);
    }

    GloomState& state(const GloomStateID& id) { return *machine.tryGetState(id); }
    int current() const { return machine.currentState()->stateId(); }

    // The order of these three matters: the object comes from the pool, and the machine is reached
    // through the object.
    std::shared_ptr<TemplatePool<Gloom>> pool = makePool();
    Handle<Gloom> gloom = pool->getTemplateInstance();
    GloomMachine& machine = gloom->stateMachine();
};

TEST_F(SceneStateMachineTest, StartsInTheLowestStateAndRefusesWhatItShould) {
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(machine.tryGoToState(Die));
    EXPECT_FALSE(machine.tryGoToState(Unused));
    EXPECT_FALSE(machine.tryGoToState(Move, "not yet"));
    // Forcing an unknown state throws, where merely asking for it answers false.
    EXPECT_THROW(machine.forceGoToState(Unused), KeyNotFoundException);
    gloom->sceneObject().setActive(false);
    EXPECT_FALSE(machine.tryGoToState(Move));
    EXPECT_TRUE(state(Idle).inState());

    // Forcing passes over both the ban and the inactive object, each of which stopped a plain
    // request.
    machine.forceGoToState(Die);
    EXPECT_TRUE(state(Die).inState());
    EXPECT_FALSE(state(Idle).inState());
    // Equal numbers are not enough: identifiers of different types differ.
    EXPECT_NE(Idle, StateID(0));
}

TEST_F(SceneStateMachineTest, AFailingEnterIsLoggedAndItsRequestStillFollows) {
    std::string trail;
    EngineLog::setSink([&](LogType, const std::string&) { trail += "logged; "; });
    const Registration after =
        machine.onAfterStateChangeFromTo().register_([&](const GloomStateID* from, const GloomStateID& to) {
            trail += formatText("{0}>{1}; ", from->id(), to.id());
        });
    state(Move).entering = [this] {
        // A request made while entering is accepted but waits. It is carried out after the change
        // to Move has been announced, even though this handler then throws.
        EXPECT_TRUE(machine.tryGoToState(Die));
        throw Exception("tripped");
    };
    EXPECT_TRUE(machine.tryGoToState(Move));
    // The sink writes to a local string, so it has to be taken away before that goes out of scope.
    EngineLog::setSink(nullptr);
    EXPECT_EQ(trail, "logged; 0>2; 2>5; ");
}

TEST_F(SceneStateMachineTest, ARequestFromAnExitAbandonsTheChangeButBlocksNothing) {
    {
        // The inner scope ends this registration, so that the second attempt can leave Idle
        // undisturbed.
        const Registration exit = state(Idle).onExitEvent().register_([this] { machine.forceGoToState(Die); });
        EXPECT_THROW(machine.tryGoToState(Move), Exception);
    }
    EXPECT_TRUE(machine.tryGoToState(Move));
    EXPECT_EQ(current(), 2);
}

TEST_F(SceneStateMachineTest, APauseStopsTheStateButNotTheClock) {
    machine.setTimeScale(2);
    FrameLoop::runFor(1);
    machine.pause();
    FrameLoop::runFor(1);
    // One second at double speed gives 2. The paused second adds nothing to the state's timer, but
    // another 2 to the clock, hence 4 below.
    EXPECT_NEAR(state(Idle).stateTimerFrame(), 2, 0.05);
    EXPECT_NEAR(state(Idle).timeSinceLastEnter(), 4, 0.1);
    // A state that was not entered yet reports a time close to the largest float.
    EXPECT_GT(state(Move).timeSinceLastEnter(), 3e38);
}

TEST_F(SceneStateMachineTest, TheClockStillCountsFramesAfterWeeks) {
    // Takes the clock to about two million seconds, some 23 days. A float there moves in steps of
    // 0.125, so adding a frame of a sixtieth of a second to it would change nothing.
    machine.setTimeScale(2e6);
    FrameLoop::runFor(1);
    machine.setTimeScale(1);
    machine.forceGoToState(Move);
    FrameLoop::runFor(1);
    EXPECT_NEAR(state(Move).timeSinceLastEnter(), 1, 0.05);
}

TEST_F(SceneStateMachineTest, RecyclingWithinAnUpdateResetsItForTheNextUse) {
    int changes = 0;
    machine.tryGoToState(Move);
    machine.setTimeScale(3);
    // Registered after the move, so it would count just the changes caused by recycling and reuse.
    // Neither may be announced.
    const Registration after = machine.onAfterStateChangeFromTo().register_([&] { ++changes; });
    state(Move).updating = [this] {
        gloom->recycle();
        gloom->recycle();
    };
    FrameLoop::runFrame();
    EXPECT_EQ(pool->count(), 1);
    EXPECT_FALSE(machine.currentState());

    // The lines below use the machine of the first object, so they mean something only if the pool
    // hands out that same one.
    ASSERT_EQ(pool->getTemplateInstance(), gloom);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(machine.getTime(), 0);
    EXPECT_EQ(machine.getTimeScale(), 1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
