#pragma once

#include "game/Prelude.h"

namespace Kestin::Orvale {

/// Seconds between a tap and the hide that it starts, in which the button is seen to spring back.
inline constexpr float hideDelayAfterTap = 0.05f;

}  // namespace Kestin::Orvale
