#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/UserPlatform.h"
#include "zuengine/concurrent/Future.h"

/// Ties the backend account to a sign-in, and unties it. A sign-in that already has an account with progress of its own
/// lets the player choose which progress to keep.
namespace Kestin::Orvale::PlatformUtils {

/// True if the sign-in ended up linked, to this account or by moving to its own; false if the player declined. A
/// failure has been shown to the player. The first link to the social network grants its reward, once a profile.
Future<bool> LinkPlatform(UserPlatform platform);

/// Asks first. The buttons follow the outcome through the platform controller.
void UnLinkPlatform(UserPlatform platform);

}  // namespace Kestin::Orvale::PlatformUtils
