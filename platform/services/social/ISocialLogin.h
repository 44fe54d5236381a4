#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct SocialAccessToken {
    std::string token;  // logs in to the player's account, so it is never logged
    std::string userId;
};

struct SocialLoginResult {
    std::optional<SocialAccessToken> accessToken;
    bool cancelled = false;
    std::string error;
    std::string raw;  // the answer as it came
};

/// Signs the player in to an account that is the same on all their devices. Callbacks come in a later frame.
class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;

    virtual void initialize(std::function<void()> onInitialized) = 0;
    virtual void activateApp() = 0;

    /// Asks the player.
    virtual void logIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual void logOut() = 0;
    /// None while logged out.
    virtual std::optional<SocialAccessToken> accessToken() const = 0;
};

}  // namespace Platform
