#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/UserPlatform.h"
#include "zuengine/concurrent/Future.h"

#include <memory>

namespace Kestin::Orvale {

class IPlatformLoginResult {
public:
    virtual ~IPlatformLoginResult() = default;

    virtual UserPlatform platform() const = 0;
};

/// An outside sign-in whose identity the backend can link to an account.
class IPlatform {
public:
    using LoginResultPtr = std::shared_ptr<const IPlatformLoginResult>;

    virtual Future<LoginResultPtr> login() = 0;
    /// False if the player was not signed in.
    virtual Future<bool> logout() = 0;
    /// The game offers this sign-in.
    virtual bool isValid() const = 0;

protected:
    ~IPlatform() = default;
};

}  // namespace Kestin::Orvale
