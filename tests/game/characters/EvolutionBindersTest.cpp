/*
 * Runs the two evolution animations on a bare canvas with stepped time: sparks that fly from
 * consumed copies to a portrait, and souls that move to a target in turn. A list publishes its map
 * to a ZuScope, the binder beneath reads it, and a TriggerElement attached to the list starts the
 * run and is told of its end. The checks look at positions, at the number of effects still under
 * way and at how often the end was reported.
 */
#include "game/characters/evolution/binders/EvolutionListBinders.h"
#include "tests/platform/support/CanvasFixture.h"
#include "zustage/ui/core/ZuScope.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {
namespace {

/// The band runs from y -100 to 100, and the sparks fly to y 500 in a quarter of a second.
class EvolutionBindersTest : public Testing::CanvasFixture {
protected:
    // A spark's tween is linear and lasts 0.25 seconds, so the waits of 0.5 below outlast a flight
    // and the one of 0.125 stops halfway through it.
    static constexpr char sparks[] = R"(
        <node name="portrait" position="0 500"/>
        <node name="top" position="0 100"/>
        <node name="bottom" position="0 -100"/>
        <node name="sparks">
          <AwakenAnimationTrigger destination="portrait" upperBound="top" lowerBound="bottom">
            <flyingAnimation><node name="spark"><PositionToTween lerpCurve="linear 0.25"/></node></flyingAnimation>
            <stayAnimation><node name="glow"/></stayAnimation>
          </AwakenAnimationTrigger>
        </node>)";

    AwakenAnimationTrigger& trigger() const { return get<AwakenAnimationTrigger>("sparks"); }
    // The tests drop the returned token, and the end of a run is still counted.
    ListenerToken countFinishes() {
        return trigger().addCallback([this] { ++finishes; });
    }
    /// A point of the world this far above the middle of the band.
    Vector3 above(float y) const { return node("top").transform().position() + Vector3(0, y - 100, 0); }
    /// The effects that are out, by name and height above the middle of the band.
    std::vector<std::string> shownEffects() const {
        // The node "top" lies at 100, so above(0) is the world position of the band's middle
        // whatever the canvas does to the scale of the root.
        const float middle = above(0).y;
        std::vector<std::string> names;
        // Effects that are switched off may remain as children, so only active ones are listed.
        // Heights are rounded, as a plain cast would turn 99.99 into 99.
        for (Transform* child : node("sparks").transform().children())
            if (child->sceneObject().activeSelf())
                names.push_back(child->sceneObject().name() + "@" +
                                std::to_string(static_cast<int>(std::lround(child->position().y - middle))));
        return names;
    }

    int finishes = 0;
};

TEST_F(EvolutionBindersTest, StartPointsOutsideTheBandFlyFromItsEdgeAndInsideLeaveAGlow) {
    show(sparks);
    countFinishes();
    // A start at 300 is pulled down to the upper edge at 100 and one at -250 up to -100. The one
    // at 20 lies within the band, so its spark starts there and a glow appears with it.
    trigger().trigger(std::vector<Vector3>{above(300), above(-250), above(20)});
    EXPECT_THAT(shownEffects(), testing::UnorderedElementsAre("spark@100", "spark@-100", "spark@20", "glow@20"));
    // Four effects are out but three are counted: the glow is not part of what the run waits for.
    EXPECT_EQ(trigger().effectsCount(), 3);

    wait(0.5);
    EXPECT_EQ(trigger().effectsCount(), 0);
    EXPECT_EQ(finishes, 1);
    // The flights are over by now, and clear() removes what is still standing, such as the glow.
    trigger().clear();
    EXPECT_THAT(shownEffects(), testing::IsEmpty());
}

TEST_F(EvolutionBindersTest, NothingToFlyAndAClearedRunReportNothing) {
    show(sparks);
    countFinishes();
    // An empty run has no last spark to arrive, so its end is not reported at all.
    trigger().trigger(std::vector<Vector3>{});
    wait(0.5);
    EXPECT_EQ(finishes, 0);

    trigger().trigger(std::vector<Vector3>{above(0), above(10)});
    wait(0.125);
    // Cleared in mid-flight. The wait that follows is longer than the rest of the flight, so a
    // report that had survived the clearing would be caught.
    trigger().clear();
    wait(0.5);
    EXPECT_EQ(finishes, 0);
    EXPECT_THAT(shownEffects(), testing::IsEmpty());
}

TEST_F(EvolutionBindersTest, TheAwakenListSendsOneSparkForEachConsumedCopyOfALongerList) {
    show(std::string(sparks) + R"(<node name="list"><ZuScope/>
        <EvolutionUIAwakenListBinder canSetActive="false" trigger="sparks">
          <subUITemplate><node size="10"/></subUITemplate>
        </EvolutionUIAwakenListBinder>
      </node>)");
    UISequence<UIElement> list;
    std::vector<std::shared_ptr<UIElement>> rows;
    for (int copy = 0; copy < 6; ++copy)
        rows.push_back(std::make_shared<UIElement>());
    list.setSequence(rows);
    auto& animation = list.attach<TriggerElement>();
    int reported = 0;
    animation.setTriggerCallback([&] { ++reported; });
    get<ZuScope>("list").setProperty(list.map());
    frame();

    // The numbers are rows of the list, in no particular order. Row 4 is left out, so six rows
    // give five sparks.
    animation.trigger(std::vector<int>{5, 0, 2, 3, 1});
    EXPECT_EQ(trigger().effectsCount(), 5);
    wait(0.5);
    EXPECT_EQ(reported, 1);
}

TEST_F(EvolutionBindersTest, TheSoulsMoveOneAfterAnotherAndReportOnceAllHaveArrived) {
    show(R"(<node name="target" position="0 400"/>
      <node name="souls" size="300 100">
        <ZuScope/>
        <GridLayoutGroup cellSize="50"/>
        <EvolutionUITransformationStaticListBinder canSetActive="false" targetPos="target" interval="0.25"
                                                   useUnscaledTime="false"/>
        <node name="a" size="50"><PositionToTween lerpCurve="linear 0.125"/></node>
        <node name="b" size="50"><PositionToTween lerpCurve="linear 0.125"/></node>
        <node name="c" size="50"><PositionToTween lerpCurve="linear 0.125"/></node>
      </node>)");
    UISequence<UIElement> souls;
    // Three nodes stand ready but the list has two elements, so the run is complete once "a" and
    // "b" have arrived.
    souls.setSequence(std::vector{std::make_shared<UIElement>(), std::make_shared<UIElement>()});
    auto& animation = souls.attach<TriggerElement>();
    int reported = 0;
    animation.setTriggerCallback([&] { ++reported; });
    get<ZuScope>("souls").setProperty(souls.map());
    frame();

    const float target = rect("target").position().y;
    animation.trigger(true);
    // Together these frames make 0.25 seconds. A move takes 0.125 and the next one starts 0.25
    // after the one before, so "a" has arrived while "b" has not, and nothing may be reported yet.
    FrameLoop::runFrame(0.125);
    FrameLoop::runFrame(0.125);
    EXPECT_EQ(rect("a").position().y, target);
    EXPECT_NE(rect("b").position().y, target);
    EXPECT_EQ(reported, 0);
    wait(0.5);
    EXPECT_EQ(rect("b").position().y, target);
    EXPECT_EQ(reported, 1);

    animation.clearTrigger();
    // Clearing does not leave the souls at the target: after one more frame "a" is away from it
    // again.
    frame();
    EXPECT_NE(rect("a").position().y, target);
}

}  // namespace
}  // namespace Kestin::Orvale
