#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

/// Logs in at start-up, and offers the cloud's copy of the save if that has been played for longer than this device's.
namespace Kestin::Orvale::CloudSaveCheck {

/// A failure leaves the local progress in play. Automatic uploads are held unless the cloud has answered.
Future<> run();

}  // namespace Kestin::Orvale::CloudSaveCheck
