/*
 * Names the reasons for which a sign-in can fail and turns a reason into the key given to the
 * localized base exception.
 */
#pragma once

#include "game/Prelude.h"
#include "zustage/services/language/LocalizedException.h"

#include <string>

namespace Kestin::Orvale {

/// A sign-in has not come about.
class ZuPlatformException : public LocalizedException {
public:
    static constexpr const char* LOGIN_CANCEL = "LoginCancel";
    static constexpr const char* LOGIN_ERROR = "LoginError";
    static constexpr const char* ALREADY_LOGIN = "UserAlreadyLogin";
    static constexpr const char* NETWORK_ERROR = "NetworkError";
    static constexpr const char* APPLE_SIGNOUT = "AppleSignout";

    // The prefix is added here, so callers pass the bare reason: LOGIN_CANCEL gives
    // "Exception_Platform_LoginCancel".
    explicit ZuPlatformException(const std::string& reason) : LocalizedException("Exception_Platform_" + reason) {}
};

}  // namespace Kestin::Orvale
