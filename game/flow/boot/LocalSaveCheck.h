#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

namespace Kestin::Orvale {

/// Loads this device's save, for the boot and for a reset of the player. Where neither file gives a save that may be
/// loaded, the player is told so and asked, and nothing is done to the files until the player has chosen: closing the
/// game changes nothing, a new game or the cloud's copy, which is offered where there is one, sets both files aside
/// first, and the backup, which is offered where only the save is refused by the disk, sets the save aside first.
namespace LocalSaveCheck {

/// Completes once every controller holds a profile; never if the player closes the game. Fails as the load does.
Future<> run();

}  // namespace LocalSaveCheck

}  // namespace Kestin::Orvale
