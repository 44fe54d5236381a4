#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <memory>

namespace Kestin::Orvale {
struct ProfileData;
}

/// Logs in at start-up, and offers the cloud's copy of the save if that has been played for longer than this device's.
namespace Kestin::Orvale::CloudSaveCheck {

/// A failure leaves the local progress in play. Automatic uploads are held unless the cloud has answered.
Future<> run();

/// Logs in and gives the cloud's copy of the progress, for a device whose own cannot be read: null if there is none or
/// it cannot be had now. It never fails.
Future<std::shared_ptr<const ProfileData>> findCopy();
/// The cloud's copy becomes this device's save, and every controller is loaded from it again. Nothing is uploaded.
/// After a failure nothing is loaded.
Future<bool> takeCopy(const std::shared_ptr<const ProfileData>& cloud);

}  // namespace Kestin::Orvale::CloudSaveCheck
