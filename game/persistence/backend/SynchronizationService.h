#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/time/DateTime.h"

namespace Kestin::Orvale {

/// Sets SynchronizedTime by the backend's clock: at the first login after this was created, and whenever it is asked to
/// and the last answer has gone stale.
class SynchronizationService {
public:
    static SynchronizationService& instance();

    /// There has been no answer in the last 15 minutes, or the device's clock has been set back since.
    bool requireSynchronization() const;
    /// The server's time at the last synchronisation. After a failure the clock goes on unsynchronised.
    Future<DateTime> synchronizeServerTime();

private:
    SynchronizationService();

    Future<DateTime> cache;
    DateTime lastSyncTime;  // by the device's clock
    Registration onLoginEventReg;
};

}  // namespace Kestin::Orvale
