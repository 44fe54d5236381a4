/*
 * Computes roots and trigonometry on numbers stored as whole 4096ths, with angles in radians.
 * Sines come from a table in steps of one degree with interpolation between entries, and Cos and
 * Tan are built on Sin. The inverse functions form a chain: Atan2 calls Atan, which calls Asin,
 * which needs Sqrt.
 */
#include "zuengine/foundation/numbers/FixedPoint.h"

#include "zuengine/foundation/core/Numbers.h"

#include <array>
#include <cmath>

namespace ZuEngine {
namespace {

/// The encoded sines of 0 to 90 degrees.
constexpr std::array<int, 91> SIN_TABLE{
    0,    71,   142,  214,  285,  357,  428,  499,  570,  641,  711,  781,  851,  921,  990,  1060, 1128, 1197, 1265,
    1333, 1400, 1468, 1534, 1600, 1665, 1730, 1795, 1859, 1922, 1985, 2048, 2109, 2170, 2230, 2290, 2349, 2407, 2464,
    2521, 2577, 2632, 2686, 2740, 2793, 2845, 2896, 2946, 2995, 3043, 3091, 3137, 3183, 3227, 3271, 3313, 3355, 3395,
    3434, 3473, 3510, 3547, 3582, 3616, 3649, 3681, 3712, 3741, 3770, 3797, 3823, 3849, 3872, 3895, 3917, 3937, 3956,
    3974, 3991, 4006, 4020, 4033, 4045, 4056, 4065, 4073, 4080, 4086, 4090, 4093, 4095, 4096};

constexpr FixedPoint quarterTurn = FixedPoint::PI() / 2;

constexpr FixedPoint encoded(std::int64_t raw) {
    return FixedPoint::CreateFromEncodedLong(raw);
}

FixedPoint lookUpSine(std::int64_t degrees, int tenths) {
    const FixedPoint sine = encoded(SIN_TABLE[degrees]);
    // The last entry has no successor to interpolate towards.
    if (degrees == 90)
        return sine;
    // For 30 degrees and 5 tenths the rise is 2109 - 2048 = 61, of which half, cut to 30, is added
    // to give 2078.
    const std::int64_t rise = SIN_TABLE[degrees + 1] - SIN_TABLE[degrees];
    return sine + (encoded(rise * FixedPoint::EncodedOne / 10 * tenths) >> FixedPoint::SHIFT_AMOUNT);
}

}  // namespace

// Rounds to the nearest step before the cast, so 0.3 becomes 1229 and not 1228.
FixedPoint::FixedPoint(double value) : raw(truncateTo<std::int64_t>(std::nearbyint(value * EncodedOne))) {}

std::string FixedPoint::toString() const {
    return formatNumber(toFloat());
}

FixedPoint FixedPoint::Sqrt(FixedPoint value) {
    // The first guess is about half the value, so larger values start further from their root and
    // need more steps.
    return Sqrt(value, value <= 100 ? 8 : value <= 1000 ? 12 : 16);
}

FixedPoint FixedPoint::Sqrt(FixedPoint value, int iterations) {
    if (value < 0)
        throw ArithmeticException("Input Error");
    // From 0 the guess would halve at each step, and with enough steps the division would be by
    // zero.
    if (value == 0)
        return 0;
    // Newton's method: for 9 the guesses run 5, 3.4, 3.02 and on towards 3.
    FixedPoint root = (value + 1) >> 1;
    for (int step = 0; step < iterations; ++step)
        root = (value / root + root) >> 1;
    if (root < 0)
        throw ArithmeticException("Overflow");
    return root;
}

FixedPoint FixedPoint::Sin(FixedPoint angle) {
    // Adding a full turn before the second remainder brings negative angles into range.
    if (angle != TwoPIF())
        angle = (angle % TwoPIF() + TwoPIF()) % TwoPIF();

    // Ten degrees are 714.9 encoded steps, cut to a whole number.
    constexpr int stepsPerTenDegrees = 714;
    const std::int64_t degrees = 10 * angle.raw / stepsPerTenDegrees;
    // That cut leaves stray tenths: half a turn, about 12868, comes to 1802 tenths of a degree.
    // Dropping them at multiples of a quarter turn keeps the sine of half a turn at 0.
    const int tenths = angle % quarterTurn == 0 ? 0 : static_cast<int>(100 * angle.raw / stepsPerTenDegrees % 10);
    if (degrees <= 90)
        return lookUpSine(degrees, tenths);
    if (degrees <= 180)
        return lookUpSine(180 - degrees, tenths);
    if (degrees <= 270)
        return -lookUpSine(degrees - 180, tenths);
    return -lookUpSine(360 - degrees, tenths);
}

FixedPoint FixedPoint::Cos(FixedPoint angle) {
    return Sin(angle + encoded(6435));
}

FixedPoint FixedPoint::Tan(FixedPoint angle) {
    return Sin(angle) / Cos(angle);
}

FixedPoint FixedPoint::Asin(FixedPoint sine) {
    if (sine > 1 || sine < -1)
        throw ArithmeticException("Bad Asin Input:" + formatNumber(std::abs(sine.ToDouble())));
    // Works on the magnitude and restores the sign at the end, as the arcsine is odd.
    const FixedPoint size = Abs(sine);
    FixedPoint polynomial;
    // Evaluates a fourth-degree polynomial, highest power first. For 0.5 it gives about 1.4806;
    // times the root 0.7071 and taken from a quarter turn, that leaves about 0.5239, where the
    // exact angle is 0.5236.
    for (int coefficient : {35, -146, 346, -877, 6433})
        polynomial = polynomial * size + encoded(coefficient);
    const FixedPoint angle = quarterTurn - Sqrt(1 - size) * polynomial;
    return sine < 0 ? -angle : angle;
}

FixedPoint FixedPoint::Atan(FixedPoint tangent) {
    // Turns the tangent into the sine of the same angle: 1 becomes 0.7071, an eighth of a turn.
    return Asin(tangent / Sqrt(1 + tangent * tangent));
}

FixedPoint FixedPoint::Atan2(FixedPoint y, FixedPoint x) {
    if (x > 0)
        return Atan(y / x);
    if (x == 0 && y == 0)
        return 0;
    // Finds the angle for the upper half plane, and the sign of y then picks the half. For y = 1
    // and x = -1 it is 180 - 45 = 135 degrees. An x of 0 is kept away from the division.
    const FixedPoint angle = x == 0 ? quarterTurn : PI() - Atan(Abs(y / x));
    return y >= 0 ? angle : -angle;
}

}  // namespace ZuEngine
