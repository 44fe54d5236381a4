/*
 * Builds small scenes from markup, moves the frame loop on by chosen times and compares the
 * resulting poses with values worked out by hand. The clips are first played by themselves, then
 * as states of an animator and as cues on a timeline, and the last test checks that faulty content
 * is refused while the scene is being built. Many comparisons are exact, so times and key values
 * are chosen to give results that floats hold exactly.
 */
#include "AnimationFixture.h"
#include "platform/animation/clips/AnimationPlayer.h"
#include "platform/animation/clips/Animator.h"
#include "platform/animation/clips/TimelineDirector.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {
namespace {

using namespace Testing;

float xOf(const SceneObject& object) {
    return object.transform().localPosition().x;
}

TEST(AnimationPlayerTest, DrivesNodesByPathAndLeavesTheLastPose) {
    const auto lit = provideSquare("lit", 2);
    provideSquare("dark", 2);
    SceneObject& root = build(R"(
        <node size="100">
          <CanvasGroup/>
          <AnimationPlayer><clip><AnimationClip>
            <animate alpha="0:0 1:1" blocksRaycasts="0:false 0.5:true"/>
            <animate node="box/lamp" at="0:0 1:8,4" color="0:#000 1:#FFF" fill="0:0 1:0.5" sprite="0:dark 0.7:lit"/>
            <animate node="box" active="0:true 1:false" width="0:10 1:30"/>
          </AnimationClip></clip></AnimationPlayer>
          <node name="box"><node name="lamp" anchor="top-left"><Image/></node></node>
        </node>)");
    const Image& lamp = *root.getComponentInChildren<Image>();
    // Keys are written as time:value. A quarter of the way, the lamp has gone from 0 to a quarter
    // of 8,4, which is 2,1, and the width from 10 to 15. Values without steps between them, such
    // as blocksRaycasts, keep the earlier key until the next one is due.
    FrameLoop::runFrame(0.25);
    EXPECT_EQ(root.getComponent<CanvasGroup>()->alpha(), 0.25f);
    EXPECT_FALSE(root.getComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(lamp.rectTransform().anchoredPosition(), Vector2(2, 1));
    EXPECT_EQ(lamp.color(), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(root.transform().child(0).rectTransform().rect().width, 15);
    EXPECT_TRUE(lamp.isActiveAndEnabled());

    // Runs past the end of the clip, whose last values must stay. The lamp counts as inactive
    // because its parent, the box, was switched off.
    FrameLoop::runFor(1);
    EXPECT_FALSE(root.getComponent<AnimationPlayer>()->isPlaying());
    EXPECT_EQ(lamp.fillAmount(), 0.5f);
    EXPECT_TRUE(root.getComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(lamp.sprite(), lit);
    EXPECT_FALSE(lamp.isActiveAndEnabled());
}

TEST(AnimationPlayerTest, LoopsCrossFadesAndSurvivesAClipThatHidesItsObject) {
    SceneObject& root = build(R"(
        <node><AnimationPlayer><clips>
          <AnimationClip name="drift" loop="true"><animate x="0:0 0.5:40"/></AnimationClip>
          <AnimationClip name="park"><animate x="100"/></AnimationClip>
          <AnimationClip name="vanish"><animate active="false" y="5"/></AnimationClip>
        </clips></AnimationPlayer></node>)");
    auto& player = *root.getComponent<AnimationPlayer>();
    player.play("drift");
    // Three frames make 0.75 seconds of a loop that lasts 0.5, so the clip is 0.25 into its second
    // round, halfway to 40.
    for (int frame = 0; frame < 3; ++frame)
        FrameLoop::runFrame(0.25);
    EXPECT_EQ(xOf(root), 20);

    // The fade sets out from the pose at 20. Half of its 0.5 seconds later x is halfway to 100,
    // which is 60.
    player.crossFade("park", 0.5f);
    FrameLoop::runFrame(0.25);
    EXPECT_EQ(xOf(root), 60);
    FrameLoop::runFrame(0.25);
    EXPECT_EQ(xOf(root), 100);

    player.play("vanish");
    FrameLoop::runFrame();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THROW(player.play("dance"), ZuEngine::KeyNotFoundException);
}

TEST(AnimatorTest, MovesOnByTriggersConditionsAndEnds) {
    SceneObject& root = build(R"(
        <node><Animator>
          <states>
            <item name="shut"/>
            <item name="opening" next="open"><clip><AnimationClip><animate x="0:0 0.5:10"/></AnimationClip></clip></item>
            <item name="open"/>
          </states>
          <transitions>
            <item from="shut" to="opening" trigger="knock" when="!locked"/>
            <item to="shut" when="wind > 3" exitTime="1"/>
          </transitions>
        </Animator></node>)");
    auto& door = *root.getComponent<Animator>();
    door.setBool("locked", true);
    // The knock is not used up while the door is locked: it opens the door later without being set
    // again.
    door.setTrigger("knock");
    FrameLoop::runFor(0.1);
    EXPECT_EQ(door.currentState(), "shut");

    door.setBool("locked", false);
    // At speed 0 the transition is still taken, but the clip stands still, so the state remains
    // "opening" however long the loop runs.
    door.setSpeed(0);
    FrameLoop::runFor(1);
    EXPECT_EQ(door.currentState(), "opening");
    door.setSpeed(1);
    FrameLoop::runFor(0.6);
    EXPECT_EQ(door.currentState(), "open");
    EXPECT_EQ(xOf(root), 10);

    // The transition to "shut" names no state to come from, so it applies here too, but its
    // exitTime holds it back until the clip of 0.5 seconds is over: not yet after 0.4, but by 0.6.
    door.play("opening");
    door.setInteger("wind", 4);
    FrameLoop::runFor(0.4);
    EXPECT_EQ(door.currentState(), "opening");
    FrameLoop::runFor(0.2);
    EXPECT_EQ(door.currentState(), "shut");  // and stays, for the knock has been used

    // With wind back at 0 that transition cannot fire, so it is the switching off and on that
    // returns the animator to its first state.
    door.setInteger("wind", 0);
    door.play("open");
    root.setActive(false);
    root.setActive(true);
    EXPECT_EQ(door.currentState(), "shut");
}

TEST(TimelineTest, PausesExactlyAtItsMarkersAndSendsEachSignalOnce) {
    // The raw string needs a delimiter of its own, because the signals contain a bracket followed
    // by a quote, which would end a plain one.
    SceneObject& root = build(R"xml(
        <node>
          <TimelineDirector><cues>
            <item><clip><AnimationClip><animate x="0:0 1:100"/></AnimationClip></clip></item>
            <item at="0.125" pause="true"/>
            <item at="0.1875" pause="true" signal="flag.setActive(true)"/>
            <item at="2" signal="flag.setActive(false)"/>
          </cues></TimelineDirector>
          <node name="flag" active="false"/>
        </node>)xml");
    auto& director = *root.getComponent<TimelineDirector>();
    SceneObject& flag = root.transform().child(0).sceneObject();
    int pauses = 0;
    const auto listening = director.onPaused().register_([&] { ++pauses; });

    director.play();
    // This one frame reaches beyond both pause markers. The director must still stop at the first,
    // where x is 100 * 0.125 = 12.5, and leave the second marker's signal unsent.
    FrameLoop::runFrame(0.3);
    FrameLoop::runFor(1);
    EXPECT_EQ(xOf(root), 12.5f);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(flag.activeSelf());

    director.play();
    FrameLoop::runFor(1);
    EXPECT_TRUE(flag.activeSelf());
    // Plays from the second marker to the end. Finishing is not counted as a pause, so the count
    // stays at 2.
    director.play();
    FrameLoop::runFor(3);
    EXPECT_EQ(xOf(root), 100);
    EXPECT_EQ(pauses, 2);
    EXPECT_FALSE(flag.activeSelf() || director.isPlaying());

    // Playing after the end begins again from the start and stops at the first marker once more.
    director.play();
    FrameLoop::runFor(1);
    EXPECT_EQ(xOf(root), 12.5f);
}

TEST(ClipContentTest, RefusesWhatCouldNotPlay) {
    const auto playing = [](std::string keys) {
        return "<AnimationPlayer><clips><AnimationClip>" + keys + "</AnimationClip></clips></AnimationPlayer>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {playing(R"(<animate node="ghost" x="1"/>)"), R"(template:1: a clip animates "x" of the node "ghost")"},
        {playing(R"(<animate alpha="1"/>)"), R"("alpha")"},
        {playing(R"(<animate sclae="1"/>)"), R"(takes no "sclae")"},
        {R"(<Animator><states><item name="a" next="b"/></states></Animator>)", R"(no state "b")"},
        {R"(<Animator><transitions><item when="a>1"/></transitions></Animator>)", "a condition"},
        {R"(<TimelineDirector><cues><item at="2"/><item at="1"/></cues></TimelineDirector>)", "order"},
    };
    for (const auto& [component, reason] : cases) {
        const auto xml = "<node>" + component + "</node>";
        // The build sits in a lambda so that the matcher can catch what it throws. Only a part of
        // the message has to match.
        EXPECT_THAT([&] { build(xml); }, isRefusedWith(reason));
    }
}

}  // namespace
}  // namespace Platform
