#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Validation.h"

namespace Kestin::Orvale {

struct ProfileData;

/// Makes a downloaded profile the progress of this device, and restarts the game into it.
namespace ProfileAdoption {

/// Whether the game restarts after the adopted profile's save ended so. It does unless the profile could not be
/// written on this device, because the restart would go on with the former progress as if it had been replaced.
bool restartsAfter(const Validation<bool>& saved);

/// Drops the saves that wait, writes the profile (and uploads it, with `toCloud`, under the busy popup), then restarts.
/// If it could not be written, the player is told, and the game goes on.
void adopt(const ProfileData& profile, bool toCloud);

}  // namespace ProfileAdoption

}  // namespace Kestin::Orvale
