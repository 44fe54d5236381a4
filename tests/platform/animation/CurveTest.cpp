/*
 * Reads curves from the text form used in content and checks their values between, at and beyond
 * the keys, then samples the easing functions directly. The tests go through parse(), which lets
 * the ContentException of a refused text pass to its caller.
 */
#include "platform/animation/curves/Curve.h"

#include "AnimationFixture.h"
#include "platform/assets/FieldScope.h"

namespace Platform {
namespace {

template <class T = float>
Curve<T> parse(std::string text) {
    const Markup written{.name = "curve", .text = std::move(text), .location = SourceLocation::of("test", 1)};
    FieldScope scope;
    Curve<T> curve;
    readField(Field(written, scope), curve);
    return curve;
}

TEST(CurveTest, FollowsItsKeysAndHoldsBothEnds) {
    // An easing word also bends the stretches after the next key: inQuad before 1:1 gives 1 + 0.5
    // * 0.5 = 1.25 at 1.5. Of two keys at one time the later counts. A word with a length runs
    // from 0 to 1, so outQuad 2 gives 1 - 0.5 * 0.5 = 0.75 at 1.
    const struct {
        const char* curve;
        float time, value;
    } cases[] = {
        {"1:10 3:20", 0, 10},
        {"1:10 3:20", 2, 15},
        {"1:10 3:20", 99, 20},
        {"0:0 1:1 inQuad 2:2 3:3", 0.5f, 0.5f},
        {"0:0 inQuad 1:1 2:2", 1.5f, 1.25f},
        {"step 0:1 1:5", 0.99f, 1},
        {"0:0 1:1 1:7 2:8", 1, 7},
        {"outQuad 2", 1, 0.75f},
        {"linear 0", 0, 1},
        {"4", 3, 4},
    };
    for (const auto& [curve, time, value] : cases)
        EXPECT_FLOAT_EQ(parse(curve).evaluate(time), value) << curve << " at " << time;

    EXPECT_EQ(parse("outBack 0.3").duration(), 0.3f);
    EXPECT_EQ(parse<Vector2>("0:0 1:4,8").evaluate(0.5f), Vector2(2, 4));
    EXPECT_EQ(parse<Color>("0:#000 1:#FFF,0").evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(CurveTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    // Needs the easings numbered without gaps up to OutBounce; one added behind it would go
    // untested.
    for (int number = 0; number <= static_cast<int>(Easing::OutBounce); ++number) {
        const auto easing = static_cast<Easing>(number);
        EXPECT_NEAR(ease(easing, 0), 0, 1e-5) << number;
        EXPECT_NEAR(ease(easing, 1), 1, 1e-5) << number;
        // Step has to jump, so it is left out. For the others 0.02 per thousandth allows a slope
        // of up to 20.
        for (float step = 0; easing != Easing::Step && step < 1000; ++step)
            ASSERT_NEAR(ease(easing, step / 1000), ease(easing, (step + 1) / 1000), 0.02) << number;
    }
}

TEST(CurveTest, RefusesBrokenKeys) {
    for (const char* text : {"1:0 0:1", "-1:0", "0:0 1:1 outBack", "0:0 wobbly 1:1", "0:x", "linear -1", ""})
        EXPECT_THROW(parse(text), ContentException) << text;
}

}  // namespace
}  // namespace Platform
