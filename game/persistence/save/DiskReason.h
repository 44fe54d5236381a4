#pragma once

#include "game/Prelude.h"

#include <string>

namespace Kestin::Orvale {

/// Why the disk refused a file of the save, for a text that the player reads: a short phrase in the current language
/// for each error that a save folder can meet, and the system's own words, kept apart from the direction of the
/// sentence around them, for any other. `error` is the system's error number.
std::string shownReason(int error);

}  // namespace Kestin::Orvale
