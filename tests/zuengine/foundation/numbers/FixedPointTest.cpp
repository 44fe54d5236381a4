/*
 * Checks fixed-point arithmetic, vectors built on it and plain math helpers against exact encoded
 * values where possible. A number is stored as a 64-bit integer counting units of 1/4096, so most
 * expectations are integers such as 8192 for 2. Trigonometry is also compared with the standard
 * library, within a tolerance.
 */
#include "zuengine/foundation/numbers/FixedPoint.h"

#include "zuengine/foundation/numbers/VectorFixed.h"
#include "zuengine/foundation/numbers/ZuMath.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ZuEngine {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Takes the stored integer as it is, without scaling, so raw(1) is 1/4096 and not 1.
constexpr auto raw = FixedPoint::CreateFromEncodedLong;

TEST(FixedPoint, RoundsWrapsAndNeverTraps) {
    // Halves go to the even neighbour: 0.5 becomes 0, while 1.5 becomes 2. Dividing by zero gives
    // 0 and the remainder by zero gives the dividend. Shift counts wrap at 64, so 65 acts as 1.
    // The last two rows would trap in a plain INT64_MIN division by -1.
    const std::pair<FixedPoint, std::int64_t> cases[] = {{FixedPoint(0.5 / 4096), 0},
                                                         {FixedPoint(1.5 / 4096), 2},
                                                         {FixedPoint(-2.5 / 4096), -2},
                                                         {FixedPoint(1.5) * -3, -18432},
                                                         {1 / FixedPoint(3), 1365},
                                                         {FixedPoint(1) / 0, 0},
                                                         {FixedPoint(5) % 0, 5 * 4096},
                                                         {raw(1) << 65, 2},
                                                         {raw(INT64_MAX) + raw(1), INT64_MIN},
                                                         {raw(INT64_MIN >> 12) / raw(-1), INT64_MIN},
                                                         {raw(INT64_MIN) % raw(-1), 0}};
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ(value.encodedValue(), encoded);
    // Conversion rounds down, since cutting toward zero would give 0 for -1/4096.
    EXPECT_EQ(raw(-1).ToInt(), -1);
}

TEST(FixedPoint, RootsAndAngles) {
    using F = FixedPoint;
    const std::pair<F, std::int64_t> cases[] = {
        {F::Sqrt(4), 8192},       {F::Sqrt(1'000'000), 4'096'000}, {F::Sin(raw(3217)), 2896}, {F::Sin(F::PI()), 0},
        {F::Sin(F::TwoPIF()), 0}, {F::Sin(raw(-6434)), -4096},     {F::Cos(0), 4096},         {F::Asin(0), 1},
        {F::Asin(-1), -6434},     {F::Atan2(-1, 0), -6434},        {F::Atan2(0, 0), 0}};
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ(value.encodedValue(), encoded);
    // The sweep stops short of pi on both sides, where Atan2 jumps between pi and -pi and a tiny
    // error would look like a full turn.
    for (double angle = -3.1; angle < 3.1; angle += 0.01) {
        EXPECT_NEAR(F::Sin(F(angle)).ToDouble(), std::sin(angle), 0.04);
        EXPECT_NEAR(F::Atan2(F(std::sin(angle)), F(std::cos(angle))).ToDouble(), angle, 0.03);
    }
    EXPECT_THAT([] { F::Sqrt(raw(-1)); }, ThrowsMessage<ArithmeticException>(StrEq("Input Error")));
    EXPECT_THAT([] { F::Sqrt(raw(INT64_MAX)); }, ThrowsMessage<ArithmeticException>(StrEq("Overflow")));
    EXPECT_THAT([] { F::Asin(F(-1.5)); }, ThrowsMessage<ArithmeticException>(StrEq("Bad Asin Input:1.5")));
}

TEST(VectorFixed, LengthTakesNoPartInIdentity) {
    const Vector3Fixed measured = Vector3Fixed::Create(0.5, 1.0, 2.5) * 2 + Vector3Fixed::One();
    // (1, 2, 5) + (1, 1, 1) is (2, 3, 6), whose length is the root of 49. It is read before the
    // comparisons, so that having asked for it cannot affect equality or hash.
    EXPECT_EQ(measured.magnitude(), 7);
    EXPECT_EQ(measured, Vector3Fixed(2, 3, 6));
    EXPECT_NE(measured, Vector3Fixed(2, 3, 7));
    EXPECT_EQ(measured.hash(), Vector3Fixed(2, 3, 6).hash());
    // The difference divided by 3 is (0, 0, 2); a length carried over from measured would show up
    // here.
    EXPECT_EQ(((measured - Vector3Fixed(2, 3, 0)) / 3).magnitude(), 2);
}

TEST(VectorFixed, UnitAnglesRunClockwiseFromForward) {
    // Angles are not wrapped: 360 and -90 give the zero vector.
    const std::pair<double, Vector2Fixed> cases[] = {{0, Vector2Fixed::Forward()},
                                                     {90, Vector2Fixed::Right()},
                                                     {180, {0, -1}},
                                                     {270, {-1, 0}},
                                                     {360, {}},
                                                     {-90, {}}};
    for (const auto& [angle, vector] : cases)
        EXPECT_EQ(Vector2Fixed::CreateFromUnitAngle(angle), vector) << angle;
}

TEST(ZuMath, EdgesOfThePlainHelpers) {
    // Adding the divisor before dividing would overflow int here.
    EXPECT_EQ(ZuMath::roundUpDivide(INT32_MAX, 2), 1 << 30);
    EXPECT_EQ(ZuMath::roundUpDivide(-7, 2), -3);
    EXPECT_EQ(ZuMath::roundUpDivide(7, 0), 0);
    EXPECT_EQ(ZuMath::ensurePositiveMod(-1, 5), 4);
    EXPECT_EQ(ZuMath::ensurePositiveMod(3, 0), 0);
    EXPECT_THROW(ZuMath::ensurePositiveMod(3, -5), ArgumentException);
    EXPECT_EQ(ZuMath::remap(5, 0, 10, 100, 200), 150);
    // A value this close below a whole number counts as that number, which absorbs floating-point
    // noise; -2.0001 is too far off and goes down to -3.
    EXPECT_EQ(MathExtension::floorToInt(2.99999999999), 3);
    EXPECT_EQ(MathExtension::floorToLong(-2.0001), -3);
    EXPECT_FALSE(MathExtension::isWholeNumber(-3.5f));
    EXPECT_EQ(MathExtension::toSignString(0), "+0");
    EXPECT_EQ(MathExtension::toSignString(-0.25f, "P0"), "-25%");
}

}  // namespace
}  // namespace ZuEngine
