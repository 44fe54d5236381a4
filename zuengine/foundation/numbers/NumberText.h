#pragma once

#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>

// How amounts are shown to the player.
namespace ZuEngine {

namespace BigIntegerExtension {

/// The player's option: "1.23e6" in place of "1.23m". Main thread only.
inline bool useScientificNotation = false;

/// Plain digits below one thousand, then three digits, truncated, with the suffix of their power of one thousand: k,
/// m, b, t, then aa to zz. Beyond zz it is scientific whatever the option says.
std::string toDisplayString(const BigInteger& bigInt);

}  // namespace BigIntegerExtension

namespace FloatExtension {

/// Rounded to at most that many decimals, without trailing zeros.
std::string toDisplayString(float value, int maxDecimalPlace);

}  // namespace FloatExtension

}  // namespace ZuEngine
