/*
 * Maps each sign-in to the object that performs it and keeps a linked flag for those on offer. The
 * constructor fixes the map's keys by asking each platform whether it is valid, and the updates
 * afterwards change values only. Logins go straight to the platform and do not touch the flags,
 * which have to be set separately.
 */
#include "game/persistence/login/PlatformController.h"

#include "game/persistence/login/FacebookPlatform.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {
namespace {

/// Stands for every sign-in that is not on offer.
class DummyPlatform final : public IPlatform {
public:
    Future<LoginResultPtr> login() override { return Futures::failure(LocalizedException::InvalidPlatform()); }
    Future<bool> logout() override { return Futures::failure(LocalizedException::InvalidPlatform()); }
    bool isValid() const override { return false; }
};

// Gives a usable object for every value, so callers need no null test: whatever has no platform of
// its own gets the dummy, whose calls fail.
IPlatform& getPlatform(UserPlatform platform) {
    static DummyPlatform dummy;
    if (platform == UserPlatform::FaceBook)
        return FacebookPlatform::instance();
    return dummy;
}

}  // namespace

PlatformController& PlatformController::instance() {
    static auto& controller = *new PlatformController;
    return controller;
}

PlatformController::PlatformController() : linked(MutableMap<UserPlatform, bool>::create()) {
    for (const UserPlatform platform : EnumExtension::getValuesAs<UserPlatform>()) {
        if (getPlatform(platform).isValid())
            linked->add(platform, false);
    }
}

Future<IPlatform::LoginResultPtr> PlatformController::manualLogin(UserPlatform platform) {
    return getPlatform(platform).login();
}

MapPtr<UserPlatform, bool> PlatformController::validPlatformLinkedMap() const {
    return linked;
}

bool PlatformController::isPlatformLinked(UserPlatform platform) const {
    // The key test comes first, so a sign-in without an entry reads as not linked and at() is not
    // asked for it.
    return linked->ContainsKey(platform) && linked->at(platform);
}

void PlatformController::updatePlatformLinked(UserPlatform platform, bool isLinked) {
    if (linked->ContainsKey(platform))
        linked->update(platform, isLinked);
    else
        Logging::logWarning("updating platform status on invalid platform: " + toText(platform));
}

// Each entry is set anew from its bit. Flags of 5 (FaceBook and GameCenter) set FaceBook to true,
// since 5 | 1 is 5; flags of 4 set it to false, since 4 | 1 is 5. Bits without an entry are passed
// over silently, unlike in updatePlatformLinked.
void PlatformController::overwriteLinkedPlatform(UserPlatform flags) {
    for (const UserPlatform platform : EnumExtension::getValuesAs<UserPlatform>()) {
        if (linked->ContainsKey(platform))
            linked->update(platform, includes(flags, platform));
    }
}

}  // namespace Kestin::Orvale
