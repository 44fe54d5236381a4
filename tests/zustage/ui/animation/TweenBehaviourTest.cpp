/*
 * Exercises tweens that are started directly on a component, without a bound element. A test
 * builds a node from markup, calls start with a target and steps frames of an eighth of a second.
 * The first frame after a start shows time zero, so a curve of 0.5 s is halfway after three frames
 * and done after five. The last test lets template events start and stop objects with no further
 * calls from code.
 */
#include "platform/canvas/Graphic.h"
#include "zustage/ui/animation/behaviours/ColorTweens.h"
#include "zustage/ui/animation/behaviours/TransformTweens.h"

#include "AnimationBinderFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using TweenBehaviourTest = Testing::AnimationBinderFixture;

TEST_F(TweenBehaviourTest, FinishesResetsAndCompletes) {
    auto& tween = *make("<node scale='2'><ScaleTween lerpCurve='linear 0.5'/></node>").getComponent<ScaleTween>();
    int finishes = 0;
    const auto listening = tween.onTweenFinishEvent.addListener([&] { ++finishes; });
    frame();
    // A tween that nobody has started switches itself off, so it costs no further updates.
    EXPECT_FALSE(tween.enabled());

    tween.start(Vector3(4));
    eighths(3);
    EXPECT_EQ(tween.transform().localScale().x, 3);
    tween.resetTween();
    eighths(9);
    EXPECT_EQ(tween.transform().localScale().x, 2);
    // The reset returns the scale to 2 and ends the run silently, even after nine more frames.
    EXPECT_EQ(finishes, 0);

    tween.start(Vector3(4));
    eighths(5);
    EXPECT_EQ(tween.transform().localScale().x, 4);
    EXPECT_EQ(finishes, 1);
    tween.completeTween();
    // Completing a tween that has already arrived raises the finish event once more, so listeners
    // must tolerate a repeat.
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenBehaviourTest, PositionTweensStartedOnANewRowTravelAndArrive) {
    const struct {
        std::string tween;
        float halfway, end;
    } cases[] = {
        {"PositionToTween", 60, 100},
        {"PositionFromTween", 60, 20},
        {"PositionFromTween useParentAsDest='true'", 52.5f, 5},
        {"PositionFromTween lateInit='true'", 80, 20},  // a frame behind
        {"RelativeCurvePositionToTween xCurve='0.5'", 40, 100},
    };
    for (const auto& [kind, halfway, end] : cases) {
        auto& tween =
            *make("<node position='5 0'><node position='15 0'><" + kind + " lerpCurve='linear 0.5'/></node></node>")
                 .getComponentInChildren<PositionTween>();
        tween.start({100, 0, 0});
        eighths(3);
        EXPECT_EQ(tween.transform().position().x, halfway) << kind;
        eighths(3);
        EXPECT_EQ(tween.transform().position().x, end) << kind;
        EXPECT_FALSE(tween.enabled()) << kind;
    }
}

TEST_F(TweenBehaviourTest, AlphaSetsOutFromTheTemplateAndColourFromTheGraphic) {
    show(R"(<node name="a"><Image color="#F00"/><ColorAlphaTween lerpCurve="linear 0.5"/></node>
            <node name="b"><Image color="#F00"/><ColorTween lerpCurve="linear 0.5"/></node>)");
    get<AlphaTween>("a").start(0.5f);
    get<ColorTween>("b").start({0, 0, 1, 1});
    eighths(3);
    // Alpha rises from 0 rather than from the image's own 1, so halfway to 0.5 is 0.25. The colour
    // tween does begin at the image's red.
    EXPECT_EQ(get<Graphic>("a").color(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(get<Graphic>("b").color(), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(TweenBehaviourTest, ATemplateTimesItsOwnObjects) {
    canvas = make(R"xml(
        <node name="stage">
          <EnableOnAwake objectsToEnable="first, , second"/>
          <node name="first" active="false"/>
          <node name="second" active="false">
            <DelayChildIndexBehaviour delayPerIdx="0.25" onTweenFinishEvent="toast.setActive(true)"/>
            <EnableDisableEvent enableEvent="startTween"/>
          </node>
          <node name="toast" active="false">
            <AutoDisable delay="0.25"/><EnableDisableEvent disableEvent="first.setActive(false)"/>
          </node>
        </node>)xml");
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("EnableOnAwake NULL: stage")));
    eighths(4);
    EXPECT_FALSE(node("toast").activeSelf());
    eighths(1);
    EXPECT_TRUE(node("toast").activeSelf() && node("first").activeSelf());
    eighths(3);
    // The toast switches itself off, and its disable event then takes "first" down with it.
    EXPECT_FALSE(node("toast").activeSelf() || node("first").activeSelf());
}

}  // namespace
}  // namespace ZuStage
