/*
 * Poses a two-bone rig through its animations, tracks, skins and inheritance, and checks the
 * pictures that reach the draw list. The fixture sets up the screen, the camera and the rig;
 * show() then puts a figure into the scene, the frame loop moves its time on, and drawn() turns
 * the collected batches into short strings. Positions are worked out by hand from the rig's
 * numbers, so a change to the rig changes expectations throughout. The last test feeds in faulty
 * rigs and compares the reasons given.
 */
#include "platform/animation/skeleton/Skeleton.h"

#include "AnimationFixture.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawPass.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/support/FreshScene.h"

namespace Platform {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// A screen of 200 x 200 with the world's origin in its middle, at one pixel to the canvas unit, in a fresh scene.
class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        Screen::setSize(200, 200);
        // The size is half the visible height: 100 canvas units on each side of the middle fill
        // the 200 pixels.
        SceneObject::create("camera").addComponent<Camera>().setOrthographicSize(100 / canvasUnitsPerWorldUnit);
        // The squares come first because a rig is refused while it is being provided if a sprite
        // it names is unknown.
        provideSquare("parts/small", 4);
        provideSquare("parts/large", 8);
        // At rest the hand is at (0, 10) + (20, 0) = (20, 10), and the glove on it is drawn there
        // with the small square, 4 across.
        provide("rig", R"(
            <SkeletonData sprites="parts" mix="0.2">
              <colors glove="#F00"/>
              <bone name="shoulder" at="0 10"><bone name="hand" at="20 0"/></bone>
              <slot name="glove" bone="hand" sprite="small" frames="open:large" tint="glove"/>
              <skin name="gold"><colors glove="#FF0"/></skin>
              <animation name="idle" length="0.5"/>
              <animation name="raise"><animate bone="shoulder" rotation="0:0 1:90"/></animation>
              <animation name="reach"><animate bone="hand" at="10,0"/></animation>
              <animation name="wave"><animate slot="glove" frame="0:default 0.2:open 0.4:none"/></animation>
            </SkeletonData>)");
    }

    static Skeleton& show(const std::string& fields) {
        return *build("<node><WorldSkeleton " + fields + "/></node>").getComponent<Skeleton>();
    }

    /// Each drawn picture, back to front, as "x y size #colour" about the origin.
    static std::vector<std::string> drawn() {
        DrawList list;
        DrawPass::collect(list);
        std::vector<std::string> pictures;
        for (const auto& batch : list.batches()) {
            const auto& corners = batch.vertices;
            // Corners 0 and 2 lie opposite each other, so their mean is the middle even when the
            // picture is turned or flipped. Taking off 100 moves the origin from the screen's
            // corner to its middle.
            const Vector2 middle = (corners[0].position + corners[2].position) / 2.f - 100.f;
            // Dividing a channel by 16 below leaves one hex digit, so 255 becomes F and small
            // rounding differences in bright colours vanish.
            const Pixel color = corners[0].color;
            pictures.push_back(fmt::format("{} {} {} #{:X}{:X}{:X}", std::lround(middle.x), std::lround(middle.y),
                                           std::lround(glm::distance(corners[0].position, corners[1].position)),
                                           color.r / 16, color.g / 16, color.b / 16));
        }
        return pictures;
    }

    // Members are built before the constructor's body runs, so the scene is fresh before the
    // camera and the assets are put in.
    FreshScene fresh;
};

TEST_F(SkeletonTest, PosesFromRestMixesAndHoldsTheLastPose) {
    Skeleton& figure = show(R"(data="rig" animation="raise" loop="false")");
    EXPECT_THAT(drawn(), ElementsAre("20 10 4 #F00"));
    FrameLoop::runFor(1.5);
    // The time is past the last key at 1, so the turn stays at 90 degrees: the hand's (20, 0)
    // becomes (0, 20), and with the shoulder's 10 that makes (0, 30).
    EXPECT_THAT(drawn(), ElementsAre("0 30 4 #F00"));

    // The second track works on top of the first. Its 10 is added to the hand's resting 20, so the
    // arm is 30 long and, still raised, ends at 10 + 30 = 40.
    figure.setAnimation(1, "reach", false);
    EXPECT_THAT(drawn(), ElementsAre("0 40 4 #F00"));

    figure.playLooping("idle");
    // Half of the mix of 0.2 has passed, so the shoulder is halfway from 90 to 0 degrees. An arm
    // of 30 at 45 degrees reaches about 21.2 each way, which gives (21, 31); track 1 still
    // lengthens it.
    FrameLoop::runFrame(0.1);
    EXPECT_THAT(drawn(), ElementsAre("21 31 4 #F00"));

    figure.clearTracks();
    figure.playOnce("wave");
    // At 0.3 the frame is "open", the large square; at 0.6 it is "none", and nothing is drawn.
    FrameLoop::runFrame(0.3);
    EXPECT_THAT(drawn(), ElementsAre("20 10 8 #F00"));
    FrameLoop::runFrame(0.3);
    EXPECT_THAT(drawn(), ElementsAre());
}

TEST_F(SkeletonTest, ACharacterChangesOnlyWhatItNamesAndKeepsTheRigsSkinsAndAnimations) {
    provide("tall", R"(
        <SkeletonData extends="rig" scale="2">
          <colors glove="#00F"/>
          <bone name="hand" at="30 0"/>
          <slot name="pad" bone="shoulder" sprite="large" behind="glove"/>
        </SkeletonData>)");
    // The scale doubles places and sizes, and the flip mirrors x: the hand is at -(30 * 2) = -60
    // and the pad, 8 * 2 = 16 across, at the shoulder's 20. The pad has no tint and comes first
    // because it is behind the glove.
    Skeleton& figure = show(R"(data="tall" flipX="true")");
    EXPECT_THAT(drawn(), ElementsAre("0 20 16 #FFF", "-60 20 8 #00F"));

    figure.setSkin("gold");
    figure.playOnce("wave");
    FrameLoop::runFrame(0.1);
    // The skin inherited from the rig wins over the character's own glove colour.
    EXPECT_THAT(drawn(), ElementsAre("0 20 16 #FFF", "-60 20 8 #FF0"));
    FrameLoop::runFor(0.5);
    EXPECT_THAT(drawn(), ElementsAre("0 20 16 #FFF"));

    EXPECT_THROW(figure.setSkin("silver"), ZuEngine::KeyNotFoundException);
    EXPECT_EQ(figure.skin(), "gold");
}

TEST_F(SkeletonTest, ReportsTheEndOfEveryLoopWithoutBeingDrawn) {
    Skeleton& figure = show(R"(data="rig" animation="idle" timeScale="4")");
    std::vector<std::string> ends;
    // The listener replaces the animation while loop ends are still being reported, so what was
    // left of the old animation's time must not be reported afterwards.
    const auto listening = figure.onComplete().register_([&](const std::string& name) {
        ends.push_back(name);
        if (ends.size() == 3)
            figure.playOnce("raise");
    });
    // At four times the speed the frame covers 1.2 seconds, which holds two ends of the 0.5 second
    // loop and leaves 0.2 over.
    FrameLoop::runFrame(0.3);
    EXPECT_THAT(ends, ElementsAre("idle", "idle"));
    FrameLoop::runFrame(0.3);  // two more loops, but the first of them replaces the animation
    FrameLoop::runFor(2);
    EXPECT_THAT(ends, ElementsAre("idle", "idle", "idle", "raise"));
}

TEST_F(SkeletonTest, IsCulledOnlyWhereNoPoseCanReachTheScreen) {
    Transform& place = build(R"(<node><WorldSkeleton data="rig" animation="raise" loop="false"/></node>)").transform();
    FrameLoop::runFor(1.1);
    DrawList list;
    // The raised hand is 30 above the figure, at -95 and on the screen, while at rest it would be
    // at -115 and off it. Culling by the resting pose would lose it.
    place.setPosition({0, -125 / canvasUnitsPerWorldUnit, 0});
    EXPECT_THAT(drawn(), ElementsAre("0 -95 4 #F00"));
    // Even an arm lengthened to 30 reaches only 10 + 30 = 40 up, and half the large square's
    // diagonal adds about 6. That ends near -104, below the screen's edge at -100.
    place.setPosition({0, -150 / canvasUnitsPerWorldUnit, 0});
    EXPECT_EQ(DrawPass::collect(list).culledRenderers, 1);
}

TEST_F(SkeletonTest, RefusesBrokenContent) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<bone name="hnad" at="1 1"/>)", R"(bad:1: name: there is no bone "hnad")"},
        {R"(<slot name="hat" sprite="small"/>)", R"(no slot "hat")"},
        {R"(<slot name="glove" sprite="huge"/>)", R"(unknown asset "parts/huge")"},
        {R"(<slot name="glove" tint="mauve"/>)", "names in <colors>"},
        {R"(<slot name="glove" size="2"/>)", R"(takes no "size")"},
        {R"(<skin name="a"><slot name="hat" bone="hand"/></skin>)", R"(no slot "hat")"},
        {R"(<animation name="a"/><animation name="a"/>)", "written twice"},
        {R"(<animation name="a"><animate slot="glove" frame="shut"/></animation>)", R"(no frame "shut")"},
        {R"(<animation name="a" length="1"><animate bone="hand" at="2:0"/></animation>)", "keys up to 2"},
    };
    // Each body extends the sound rig, so the one mistake in it is the only cause of refusal.
    for (const auto& [body, reason] : cases) {
        const auto xml = "<SkeletonData extends='rig'>" + body + "</SkeletonData>";
        EXPECT_THAT([&] { provide("bad", xml); }, isRefusedWith(reason));
    }
    // The animation is written ahead of the data that should hold it, so the check must not depend
    // on the order of the attributes.
    EXPECT_THAT([] { show(R"(animation="walk" data="rig")"); }, isRefusedWith(R"(no animation "walk")"));
}

}  // namespace
}  // namespace Platform
