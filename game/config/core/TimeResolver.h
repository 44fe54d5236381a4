#pragma once

#include "game/Prelude.h"

#include <string_view>

namespace Kestin::Orvale::TimeResolver {

/// The seconds of a duration in a table: a whole number with "d", "h", "m", "s" or no unit. Throws FormatException,
/// IndexOutOfRangeException for an empty text, and OverflowException.
int decodeTime(std::string_view text);

}  // namespace Kestin::Orvale::TimeResolver
