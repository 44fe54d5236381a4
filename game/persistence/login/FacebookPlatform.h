#pragma once

#include "game/persistence/login/IPlatform.h"

#include <string>
#include <utility>

namespace Kestin::Orvale {

/// The social sign-in. Its service starts when this is first used.
class FacebookPlatform final : public IPlatform {
public:
    struct FacebookLoginResult final : IPlatformLoginResult {
        FacebookLoginResult(std::string accessToken, std::string userID)
            : accessToken(std::move(accessToken)), userID(std::move(userID)) {}

        UserPlatform platform() const override { return UserPlatform::FaceBook; }

        std::string accessToken;
        std::string userID;
    };

    static FacebookPlatform& instance();

    /// Asks the player only if they are not signed in; those who call meanwhile share the answer. Fails with a
    /// ZuPlatformException.
    Future<LoginResultPtr> login() override;
    Future<bool> logout() override;
    bool isValid() const override { return true; }

private:
    FacebookPlatform();

    Future<bool> initFuture;
    Future<LoginResultPtr> loginFuture;
};

}  // namespace Kestin::Orvale
