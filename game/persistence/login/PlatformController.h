#pragma once

#include "game/persistence/login/IPlatform.h"
#include "zuengine/observable/ObservableFwd.h"

namespace Kestin::Orvale {

/// The sign-ins that the game offers, and which of them are linked to the account in use.
class PlatformController {
public:
    static PlatformController& instance();

    /// Fails with "Exception_InvalidPlatform" for a sign-in that is not on offer.
    Future<IPlatform::LoginResultPtr> manualLogin(UserPlatform platform);

    /// An entry for each sign-in on offer.
    MapPtr<UserPlatform, bool> validPlatformLinkedMap() const;
    bool isPlatformLinked(UserPlatform platform) const;
    void updatePlatformLinked(UserPlatform platform, bool isLinked);
    /// Those among the flags are linked, and the others are not.
    void overwriteLinkedPlatform(UserPlatform flags);

private:
    PlatformController();

    std::shared_ptr<MutableMap<UserPlatform, bool>> linked;
};

}  // namespace Kestin::Orvale
