/*
 * Checks the order in which objects are created, enabled, started, updated and destroyed, and how
 * transforms follow their parents. Probes add an entry to a shared list when a hook runs; a test
 * changes the scene, runs frames and takes the list, which empties it for the next step. The
 * fixture clears scene, time scale and list before and after a test. The transform tests do
 * without it and compare poses, the last one over thousands of random changes.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "tests/support/LogCapture.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <gmock/gmock.h>

#include <random>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> takeCalls() {
    return std::exchange(calls, {});
}

/// Records its hooks as "object.hook", and runs the action that a test has put under a hook's name.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> on;

private:
    void record(const std::string& hook) {
        // Recorded before the action runs, so a hook that throws or destroys its object is still
        // in the list.
        calls.push_back(name() + "." + hook);
        // Indexing without asking first would insert an empty function, and calling that throws.
        if (on.contains(hook))
            on[hook]();
    }

    void onCreate() override { record("create"); }
    void onEnable() override { record("enable"); }
    void onStart() override { record("start"); }
    void onUpdate() override { record("update"); }
    void onDisable() override { record("disable"); }
    void onDestroy() override { record("destroy"); }
    void onRectChanged() override { record("rect"); }
};

Probe& probe(std::string name, Component* parent = nullptr, bool active = true) {
    return SceneObject::createRect(std::move(name), parent ? &parent->transform() : nullptr, active)
        .addComponent<Probe>();
}

Routine countTwice() {
    calls.push_back("first");
    co_await nextFrame();
    calls.push_back("second");
}

Routine waitThenFail() {
    co_await countTwice();
    co_await waitSeconds(1);
    throw ZuEngine::InvalidOperationException("late");
}

/// Each test counts the hooks of its own objects alone: it starts in an empty scene at the usual pace, whatever the
/// tests before it in the process left, and leaves it so.
class SceneTest : public testing::Test {
protected:
    SceneTest() { clear(); }
    // Runs after the test's locals have gone. Probes still alive get their disable and destroy
    // hooks here, so an action left under those names must not refer to locals.
    ~SceneTest() override { clear(); }

private:
    static void clear() {
        for (SceneObject* root : SceneObject::roots())
            root->destroyNow();
        Time::setTimeScale(1);
        // Comes last, to drop what the destruction above has recorded.
        takeCalls();
    }
};

}  // namespace

TEST_F(SceneTest, CreatesAWholeTreeBeforeEnablingAndStartsOnlyWhatIsEnabled) {
    Probe& parent = probe("a", nullptr, false);
    probe("b", &parent).setEnabled(false);
    probe("c", &parent, false);
    probe("d", &parent);
    EXPECT_THAT(takeCalls(), IsEmpty());

    parent.sceneObject().setActive(true);
    // b is created although its component is disabled; c, whose own object is inactive, is not.
    // Creation is complete before the first enable.
    EXPECT_THAT(takeCalls(), ElementsAre("a.create", "b.create", "d.create", "a.enable", "d.enable"));
    FrameLoop::runFrame();
    EXPECT_THAT(takeCalls(), ElementsAre("a.start", "d.start", "a.update", "d.update"));

    // This destroy is deferred, so a and d get one more update. b goes without a disable, since it
    // was never enabled.
    parent.sceneObject().destroy();
    FrameLoop::runFrame();
    EXPECT_THAT(takeCalls(),
                ElementsAre("a.update", "d.update", "a.disable", "d.disable", "a.destroy", "b.destroy", "d.destroy"));
}

TEST_F(SceneTest, AWalkSurvivesHooksThatAddDestroyAndThrow) {
    Testing::LogCapture log;
    Probe& first = probe("a");
    const Handle<Probe> second = probe("b");
    probe("c").on["update"] = [] { throw ZuEngine::InvalidOperationException("broken"); };
    probe("d");
    first.on["update"] = [&] {
        // Removes a probe that the walk has yet to reach, adds one, then removes the component
        // whose update is running.
        second->sceneObject().destroyNow();
        probe("e");
        first.destroyNow();
    };
    takeCalls();

    FrameLoop::runFrame();
    // b gets no update, and e starts late in this frame without one. The exception from c does not
    // keep d from its turn.
    EXPECT_THAT(takeCalls(),
                ElementsAre("a.start", "b.start", "c.start", "d.start", "a.update", "b.disable", "b.destroy",
                            "e.create", "e.enable", "a.disable", "a.destroy", "c.update", "d.update", "e.start"));
    EXPECT_THAT(log.exceptions(), ElementsAre("InvalidOperationException: broken"));
    EXPECT_FALSE(second);
    EXPECT_THROW(second->name(), ZuEngine::NullReferenceException);
}

TEST_F(SceneTest, ADyingParentCanRescueItsChild) {
    Probe& list = probe("list");
    const Handle<Probe> rescued = probe("rescued", &list), lost = probe("lost", &list);
    // Runs while the list is being destroyed; once moved to the top of the scene, the child no
    // longer goes down with it.
    list.on["destroy"] = [&] { rescued->transform().setParent(nullptr); };

    list.sceneObject().destroy();
    FrameLoop::runFrame();
    EXPECT_TRUE(rescued && rescued->isActiveAndEnabled());
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, RoutinesNestWaitInGameTimeAndEndWithTheirObject) {
    Testing::LogCapture log;
    Probe& owner = probe("a");
    // A disabled component still runs routines, and gets no update or enable hooks that would mix
    // into the list.
    owner.setEnabled(false);
    takeCalls();

    const RoutineHandle routine = owner.startRoutine(waitThenFail());
    EXPECT_THAT(takeCalls(), ElementsAre("first"));
    Time::setTimeScale(0.5f);
    // At half pace 1.5 seconds are 0.75 of game time, short of the one second waited for. Another
    // second makes 1.25, and the routine fails.
    FrameLoop::runFor(1.5);
    EXPECT_THAT(takeCalls(), ElementsAre("second"));
    EXPECT_TRUE(routine.isRunning());
    FrameLoop::runFor(1);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_THAT(log.exceptions(), ElementsAre("InvalidOperationException: late"));

    owner.startRoutine(countTwice());
    // Deactivating the object ends the routine for good: active again, it does not go on to
    // "second".
    owner.sceneObject().setActive(false);
    owner.sceneObject().setActive(true);
    FrameLoop::runFrame();
    EXPECT_THAT(takeCalls(), ElementsAre("first"));
}

TEST_F(SceneTest, AStallCountsInFullOnlyAsRealTime) {
    const double before = Time::realtimeSinceStartup();  // the tests before it in the process ran frames too
    FrameLoop::runFrame(60);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
    EXPECT_NEAR(Time::realtimeSinceStartup() - before, 60, 1e-9);
}

TEST(Transform, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    Transform& parent = SceneObject::create("parent").transform();
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale(Vector3(2));
    Transform& kept = SceneObject::create("kept").transform();
    Transform& carried = SceneObject::create("carried").transform();
    kept.setLocalPosition({1, 2, 0});
    carried.setLocalPosition({1, 2, 0});

    kept.setParent(&parent);
    carried.setParent(&parent, false);
    EXPECT_LT(glm::distance(kept.position(), Vector3(1, 2, 0)), 1e-4f);
    EXPECT_EQ(kept.worldScale(), Vector3(1));
    // The local (1, 2) is scaled to (2, 4), turned by 90 degrees to (-4, 2) and moved by 10 to (6,
    // 2).
    EXPECT_LT(glm::distance(carried.position(), Vector3(6, 2, 0)), 1e-4f);
    EXPECT_NEAR(carried.eulerAngles().z, 90, 1e-3);
    // kept is a child of parent by now, so this would close a circle.
    EXPECT_THROW(parent.setParent(&kept), ZuEngine::InvalidOperationException);
}

TEST(RectTransform, FollowsItsParentAndTellsDisabledComponents) {
    Probe& panel = probe("panel");
    Probe& bar = probe("bar", &panel);
    bar.setEnabled(false);
    bar.rectTransform().stretchToParent();
    bar.rectTransform().setInsetAndSize(RectTransform::Edge::Top, 10, 40);
    takeCalls();

    panel.rectTransform().setSizeDelta({400, 200});
    // The panel spans y -100 to 100. Ten below its top is 90, and a height of 40 puts the bar's
    // lower edge at 50.
    EXPECT_EQ(bar.rectTransform().worldBounds(), (Rect{-200, 50, 400, 40}));
    EXPECT_THAT(takeCalls(), ElementsAre("bar.rect", "panel.rect"));
}

/// The world matrix as the local poses give it, with nothing kept from earlier.
Matrix worldFromScratch(const Transform& transform) {
    Matrix local = glm::mat4_cast(transform.localRotation());
    // Scaling the columns of the rotation applies the scale before the turn; the position follows
    // in the fourth column.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= transform.localScale()[axis];
    local[3] = Vector4(transform.localPosition(), 1);
    return transform.parent() ? worldFromScratch(*transform.parent()) * local : local;
}

// The kept matrices are read at odd moments, as a drawing, a hit test or a layout reads them, between moves,
// reparenting and rectangles that push their children around; a stale one would draw something where it no longer is.
TEST(Transform, AKeptWorldMatrixAlwaysAgreesWithTheLocalPoses) {
    // The fixed seed repeats the same steps, so the step number in a failure can be reached again.
    std::mt19937 random(7);
    const auto pick = [&random](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto offset = [&] { return static_cast<float>(pick(41) - 20); };

    std::vector<Transform*> nodes{&SceneObject::createRect("root").transform()};
    for (int index = 1; index < 24; ++index) {
        const std::string name = "node" + std::to_string(index);
        // Picks among the nodes made so far, so they form one tree. Those with an index divisible
        // by three are plain objects without a rectangle.
        Transform* parent = nodes[pick(index)];
        nodes.push_back(
            &(index % 3 ? SceneObject::createRect(name, parent) : SceneObject::create(name, parent)).transform());
    }

    for (int step = 0; step < 4000; ++step) {
        Transform& node = *nodes[pick(static_cast<int>(nodes.size()))];
        RectTransform* rect = node.asRect();
        switch (pick(8)) {
        case 0: node.setLocalPosition({offset(), offset(), 0}); break;
        case 1: node.setLocalEulerAngles({0, 0, offset() * 9}); break;
        // Scales run from 0.5 to 1.5. A zero could not be undone when a node keeps its world pose
        // under a new parent.
        case 2: node.setLocalScale({1 + offset() / 40, 1 + offset() / 40, 1}); break;
        case 3: {
            Transform& parent = *nodes[pick(static_cast<int>(nodes.size()))];
            // Moving a node beneath its own descendant would throw.
            if (!parent.isChildOf(node))
                node.setParent(&parent, pick(2) == 0);
            break;
        }
        case 4: node.setSiblingIndex(pick(4)); break;
        case 5:
            if (rect)
                rect->setSizeDelta({40 + offset(), 40 + offset()});
            break;
        case 6:
            if (rect) {
                // Anchors are 0, 0.25 or 0.5, with the upper one equal or 0.25 higher, so fixed
                // and stretched sizes both come up.
                const float low = static_cast<float>(pick(3)) / 4;
                rect->setAnchors(Vector2(low), Vector2(low + static_cast<float>(pick(2)) / 4));
                rect->setAnchoredPosition({offset(), offset()});
            }
            break;
        default: node.sceneObject().setActive(!node.sceneObject().activeSelf()); break;
        }

        // Some are read now and kept; the rest stay stale until a later step reads them.
        for (int reads = pick(4); reads > 0; --reads) {
            const Transform& read = *nodes[pick(static_cast<int>(nodes.size()))];
            const Matrix expected = worldFromScratch(read);
            for (int column = 0; column < 4; ++column)
                ASSERT_LT(glm::distance(read.localToWorld()[column], expected[column]), 1e-3f)
                    << read.sceneObject().path() << " after step " << step;
        }
    }
}
