/*
 * Builds particle emitters from markup, steps the frame loop by chosen times and checks how many
 * particles live, where they are drawn and when the emitter reports its stop. emitter() makes the
 * component, and drawnArea() draws it into a list of its own to measure it without a screen.
 * Emitters live in the shared scene, so running a frame moves them on.
 */
#include "AnimationFixture.h"
#include "platform/animation/particles/WorldParticles.h"
#include "platform/render/DrawList.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {
namespace {

using namespace Testing;

WorldParticles& emitter(const std::string& fields) {
    return *build("<node><WorldParticles " + fields + "/></node>").getComponent<WorldParticles>();
}

/// Around all that is drawn, in canvas units.
Rect drawnArea(WorldParticles& particles) {
    // The origin is put in the middle of a 2000 x 2000 canvas, so that particles at negative
    // coordinates land on it too; the shift is taken off again at the end. Only the first batch is
    // measured.
    constexpr float middle = 1000;
    Matrix view(canvasUnitsPerWorldUnit);
    view[3] = {middle, middle, 0, 1};
    DrawList list;
    list.reset(Vector2(2 * middle));
    list.setView(view);
    particles.draw(list);
    const Rect area = list.batches().empty() ? Rect{} : list.batches().front().bounds;
    return Rect::fromCorners(area.min() - middle, area.max() - middle);
}

TEST(ParticleTest, ReportsItsStopOnceWhenTheLastParticleHasGone) {
    // The bursts come at 0.2 (five) and 0.45 (three), so at 1.0 all eight live, and the last die
    // at 1.45, before the check at 2.0. Switching the object off and on starts the second run,
    // delay included.
    auto& sparks = emitter(R"(loop="false" delay="0.2" duration="0.5" bursts="5, 0.25:3" lifetime="1")");
    int stops = 0;
    const auto listening = sparks.onStopped().addListener([&] { ++stops; });
    for (int run = 1; run <= 2; ++run) {
        FrameLoop::runFor(0.15);
        EXPECT_EQ(sparks.particleCount(), 0);
        FrameLoop::runFor(0.85);
        EXPECT_EQ(sparks.particleCount(), 8);
        EXPECT_EQ(stops, run - 1);
        FrameLoop::runFor(1);
        EXPECT_EQ(stops, run);
        sparks.sceneObject().setActive(false);
        sparks.sceneObject().setActive(true);
    }
}

TEST(ParticleTest, KeepsItsRateAtAnyFrameLengthAndSpeed) {
    auto& smoke = emitter(R"(rate="20" lifetime="2" duration="0.1" prewarm="true")");
    EXPECT_NEAR(smoke.particleCount(), 40, 1);
    FrameLoop::runFor(3);
    EXPECT_NEAR(smoke.particleCount(), 40, 1);
    smoke.setSimulationSpeed(10);
    // At speed 10 this one frame covers 3 seconds, more than the lifetime of 2, so the whole
    // population of 20 * 2 = 40 is replaced within it.
    FrameLoop::runFrame(0.3);
    EXPECT_NEAR(smoke.particleCount(), 40, 1);

    smoke.setEmissionRate(1e9f);
    FrameLoop::runFrame();
    EXPECT_EQ(smoke.particleCount(), 200);
    smoke.stop();
    FrameLoop::runFrame(0.3);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST(ParticleTest, FliesUnderGravityAndStaysBehindAsATrail) {
    auto& shot =
        emitter(R"(bursts="1" duration="9" lifetime="9" speed="100" direction="0" gravity="0 -40" trails="true")");
    FrameLoop::runFor(1);
    shot.transform().setPosition({5, 5, 0});
    // After one second x is 100 * 1 and y is -40 * 1 / 2 = -20. The emitter has moved since, and a
    // particle that followed it would be off by far more than the tolerance.
    EXPECT_NEAR(drawnArea(shot).center().x, 100, 2);
    EXPECT_NEAR(drawnArea(shot).center().y, -20, 1);
}

TEST(ParticleTest, NeverLeavesTheBoundsThatItIsCulledBy) {
    auto& fountain = emitter(R"(rate="100" lifetime="0.5..1" speed="50..200" gravity="30 -300" drag="2" shape="ring"
                                area="60 20" size="5..20" sizeOverLife="0:1 outBack 1:3" spin="90" trails="true")");
    for (float frame = 1; frame < 90; ++frame) {
        fountain.transform().setPosition({frame / 10, 0, 0});
        FrameLoop::runFrame();
        // drawnArea() measures in canvas units while worldBounds() is in world units, so the drawn
        // area is scaled back before the two are compared.
        const Rect drawn = drawnArea(fountain).transformed(Matrix(1 / canvasUnitsPerWorldUnit));
        const Rect bounds = *fountain.worldBounds();
        ASSERT_TRUE(bounds.contains(drawn.min()) && bounds.contains(drawn.max())) << frame;
    }
}

}  // namespace
}  // namespace Platform
