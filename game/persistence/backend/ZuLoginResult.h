#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/UserPlatform.h"
#include "platform/services/backend/BackendMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// What the game learns of an account when it comes into use.
struct ZuLoginResult {
    /// The key of the read-only data that lists the players whom this one has referred.
    static constexpr const char* referralsKey = "Referrals";

    ZuLoginResult() = default;
    explicit ZuLoginResult(const LoginResult& result);

    /// The social accounts only.
    static UserPlatform getLinkedPlatform(const std::optional<UserAccountInfo>& info);
    static std::vector<UserPlatform> getLinkedPlatformsExceptCustom(const std::optional<UserAccountInfo>& info);
    /// The JSON list of texts under that key; none if the key is absent. Throws FormatException.
    static std::optional<std::vector<std::string>> deserializeUserDataRecordJson(const BackendData& data,
                                                                                 const std::string& key);

    std::string accountID;
    UserPlatform linkedPlatform{};
    std::string displayName;
    int referralCount = 0;
};

}  // namespace Kestin::Orvale
