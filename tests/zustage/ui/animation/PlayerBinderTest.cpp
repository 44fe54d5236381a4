/*
 * Drives animation players through the elements bound to them and checks what comes back. Each
 * test binds a small template to an element, calls the element, steps time and then reads the
 * component or the list of callbacks heard. Clips, animator states, timelines, particle systems
 * and skeleton figures are covered. Time moves in steps of an eighth of a second, so the expected
 * positions and counts can be worked out from the curves in the markup.
 */
#include "platform/animation/clips/Animator.h"
#include "platform/animation/particles/ParticleSystem.h"
#include "platform/assets/ComponentRegistry.h"
#include "zustage/ui/animation/players/SkeletonTriggers.h"
#include "zustage/ui/elements/AnimationElements.h"

#include "AnimationBinderFixture.h"

namespace ZuStage {
namespace {

using namespace Platform;
using Testing::BoundTemplate;
using testing::ElementsAre;
using PlayerBinderTest = Testing::AnimationBinderFixture;

float xOf(const BoundTemplate& view) {
    return view.root().transform().localPosition().x;
}

TEST_F(PlayerBinderTest, ClipsEndChainStopAndSkip) {
    AnimationElement element;
    element.setFinishCallback([&](const std::string& key) {
        heard.push_back(key);
        // Starts the next clip from inside the end callback. The size check limits this to the
        // first end; without it the end of "back" would start "back" again.
        if (heard.size() == 1)
            element.playAnimation("back");
    });
    const BoundTemplate view(element, R"(
        <node><AnimationPlayer/><WidgetAnimationBinder allowAnimationEndCallback="true"><settings>
          <item key="out"><clip><AnimationClip><animate x="0:0 0.5:40"/></AnimationClip></clip></item>
          <item key="back"><clip><AnimationClip><animate x="0:40 0.5:-8"/></AnimationClip></clip></item>
          <item key="blank"/>
        </settings></WidgetAnimationBinder></node>)");
    element.playAnimation("out");
    eighths(2);
    element.playAnimation("out");
    element.skipAnimation("back");
    element.playAnimation("unknown");
    eighths(1);
    // Three eighths into a curve that covers 40 in 0.5 s gives 0.375 × 80 = 30. Had the second
    // play restarted the clip, x would be 10; skipping a clip that is not running and playing an
    // unknown key change nothing either.
    EXPECT_EQ(xOf(view), 30);
    eighths(10);
    EXPECT_THAT(heard, ElementsAre("out", "back"));
    EXPECT_EQ(xOf(view), -8);

    element.playAnimation("out");
    eighths(1);
    element.stopAnimation("out");
    eighths(2);
    // One eighth of the run gives 10, and x stays there because a stop leaves the node where it
    // is, whereas the skip below jumps to the end value of 40.
    EXPECT_EQ(xOf(view), 10);
    element.playAnimation("out");
    element.skipAnimation("out");
    EXPECT_EQ(xOf(view), 40);
    element.playAnimation("blank");
    eighths(10);
    // The two later "out" entries belong to the stopped run and the skipped run. An item without a
    // clip still reports an end, so code waiting for it is not left hanging.
    EXPECT_THAT(heard, ElementsAre("out", "back", "out", "out", "blank"));
}

TEST_F(PlayerBinderTest, AnAnimatorStateReportsItsEndByBeingLeft) {
    AnimatorElement element;
    int ends = 0;
    element.setFinishCallback([&] { ++ends; });
    const BoundTemplate view(element, R"(
        <node>
          <Animator>
            <states>
              <item name="idle"/><item name="blink" next="idle"/><item name="rich"/>
              <item name="start" next="idle"><clip><AnimationClip length="0.5"/></clip></item>
            </states>
            <transitions><item to="idle" trigger="cancel"/><item to="rich" when="coins > 9"/></transitions>
          </Animator>
          <WidgetAnimatorBinder callbackOnFinish="true" canSetTrigger="true" canChangeParameter="true"/>
        </node>)");
    element.setAnimatorState("start");
    eighths(4);
    // The clip lasts 0.5 s, yet after exactly four eighths no end has been told; it comes during
    // the frames that follow, when the animator moves on to "idle".
    EXPECT_EQ(ends, 0);
    eighths(9);
    EXPECT_EQ(ends, 1);
    element.setAnimatorState("blink");
    eighths(3);
    EXPECT_EQ(ends, 2);

    element.setAnimatorState("start");
    element.setTrigger("cancel");
    eighths(9);
    // Leaving "start" through the cancel trigger is not an end: nine frames outlast the clip and
    // the count stays at 2.
    EXPECT_EQ(ends, 2);

    view.root().setActive(false);
    // Set while the node is inactive, so the value has to survive until the animator runs again
    // and finds 10 > 9.
    element.setParameter("coins", 10);
    view.root().setActive(true);
    eighths(2);
    EXPECT_EQ(view.get<Animator>().currentState(), "rich");
}

TEST_F(PlayerBinderTest, ATimelineReportsItsPausesAndSignals) {
    TimelineElement element;
    element.setPauseCallback([&] { heard.push_back("paused"); });
    element.setTriggerCallback(recorder());
    // Playing is requested before the template exists, so the binder must pick up the standing
    // value when it is bound.
    element.setPlay(true);
    // The xml delimiter is needed because the signal attribute contains a parenthesis followed by
    // a quote, which would end a plain raw string.
    const BoundTemplate view(element, R"xml(
        <node>
          <TimelineDirector><cues><item at="0.5" pause="true"/><item at="1" signal="Trigger(end)"/></cues></TimelineDirector>
          <WidgetTimelineBinder monitorPause="true" monitorTrigger="true"/>
        </node>)xml");
    wait(2);
    EXPECT_THAT(heard, ElementsAre("paused"));
    element.setPlay(true);
    // Pausing from code is reported like the pause cue, which gives the second "paused". The cue
    // at 0.5 does not fire again on resuming, so the signal at 1 is reached.
    element.setPlay(false);
    element.setPlay(true);
    wait(2);
    EXPECT_THAT(heard, ElementsAre("paused", "paused", "end"));
}

TEST_F(PlayerBinderTest, ParticlesTakeTheirSpeedRateAndEachEmit) {
    ParticleSystemElement element;
    const BoundTemplate view(element, R"(
        <node size="10">
          <CanvasParticles playOnEnable="false" loop="false" duration="9" bursts="3" lifetime="9"/>
          <ParticleSystemBinder canChangeSimulationSpeed="true" canChangeEmissionRate="true"/>
        </node>)");
    for (int times = 0; times < 2; ++times) {
        element.emit();
        eighths(1);
    }
    EXPECT_EQ(view.get<ParticleSystem>().particleCount(), 6);
    element.setSimulationSpeed(4);
    element.setEmissionRate(10);
    eighths(2);
    // Two bursts of 3 make 6. Then 0.25 s at speed 4 is one simulated second, which at rate 10
    // adds 10. The lifetime of 9 keeps particles from dying in between.
    EXPECT_EQ(view.get<ParticleSystem>().particleCount(), 16);
}

TEST_F(PlayerBinderTest, ParticlesTakeTheirColourFromTheStateOrKeepTheirOwn) {
    UIElement element;
    const BoundTemplate view(element, R"(
        <node size="10"><CanvasParticles startColor="#00F"/>
          <StatefulParticleSystemStartColorBinder canSetActive="false">
            <states><item stateName="Idle, Locked" value="#000 .. #F00"/></states>
          </StatefulParticleSystemStartColorBinder>
        </node>)");
    const auto colorIn = [&](const char* state) {
        element.setProperty(BinderProperty::state, state);
        return view.get<ParticleSystem>().startColor().evaluate(0, 0.5f);
    };
    EXPECT_EQ(colorIn("Locked"), (Color{0.5f, 0, 0, 1}));
    // "idle" differs from the listed "Idle" in case and does not match, so the system returns to
    // its own blue after having shown the state's range, whose midpoint is half red.
    EXPECT_EQ(colorIn("idle"), (Color{0, 0, 1, 1}));
}

// Stands in for a skeleton figure and logs calls in order. Skins and animations share one list, so
// a skin appears as its bare name and a looping animation carries a suffix.
class FigureSpy : public Component, public ISkeletonGraphicController {
public:
    void playAnimation(const std::string& name, bool loop) override { calls.push_back(name + (loop ? " loop" : "")); }
    void setTimeScale(float) override { calls.push_back("speed"); }
    void setSkin(const std::string& name) override { calls.push_back(name); }

    std::vector<std::string> calls;
};
REGISTER_COMPONENT(FigureSpy);

TEST_F(PlayerBinderTest, TemplatesReachTheFigureBeneathThem) {
    UIElement element;
    const BoundTemplate view(element, R"(
        <node>
          <WidgetSkeletonTriggerBinder/><DynamicSkeletonCtrlTrigger/>
          <StaticUISkeleton agentID="baker" animation="idle" flipX="true"/>
          <node name="figure"><FigureSpy/></node>
        </node>)");
    view.get<DynamicSkeletonCtrlTrigger>().playSkeletonAnimOnce("wave");
    EXPECT_THAT(view.get<FigureSpy>().calls, ElementsAre("baker", "idle loop", "wave"));
    EXPECT_EQ(view.object("figure").transform().localScale().x, -1);

    element.setProperty(BinderProperty::hideUISkeleton, true);
    EXPECT_FALSE(view.object("figure").activeSelf());
    // Once the figure is hidden the trigger no longer reaches it, and a call throws instead of
    // being dropped.
    EXPECT_THROW(view.get<DynamicSkeletonCtrlTrigger>().setTimeScale(2), ZuEngine::NullReferenceException);
}

}  // namespace
}  // namespace ZuStage
