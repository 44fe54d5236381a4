/*
 * Condenses the backend's login answer into the few facts the game keeps: account, linked social
 * platforms, name and number of referrals. The constructor draws on the static helpers, which also
 * work by themselves on account info or read-only data.
 */
#include "game/persistence/backend/ZuLoginResult.h"

#include "zustage/services/web/json/JsonProtocol.h"

#include <utility>

namespace Kestin::Orvale {
namespace {

// Custom identities have no row and are therefore never reported. The order of the rows is the
// order of the list that getLinkedPlatformsExceptCustom gives.
constexpr std::pair<IdentityKind, UserPlatform> platformsOfIdentities[] = {
    {IdentityKind::Facebook, UserPlatform::FaceBook},     {IdentityKind::Google, UserPlatform::GooglePlayGames},
    {IdentityKind::GameCenter, UserPlatform::GameCenter}, {IdentityKind::Apple, UserPlatform::Apple},
    {IdentityKind::AndroidDevice, UserPlatform::Android}, {IdentityKind::IOSDevice, UserPlatform::IOS},
};

}  // namespace

// Without a payload the account ID is set and the rest keeps its defaults. A malformed referral
// list makes the constructor throw.
ZuLoginResult::ZuLoginResult(const LoginResult& result) : accountID(result.PlayFabId) {
    if (!result.InfoResultPayload)
        return;
    const InfoPayload& info = *result.InfoResultPayload;
    linkedPlatform = getLinkedPlatform(info.AccountInfo);
    if (info.PlayerProfile)
        displayName = info.PlayerProfile->DisplayName;
    if (info.UserReadOnlyData) {
        if (const auto referrals = deserializeUserDataRecordJson(*info.UserReadOnlyData, referralsKey))
            referralCount = static_cast<int>(referrals->size());
    }
}

UserPlatform ZuLoginResult::getLinkedPlatform(const std::optional<UserAccountInfo>& info) {
    UserPlatform flags{};
    for (const UserPlatform platform : getLinkedPlatformsExceptCustom(info)) {
        // Device identities are left out of the flags: with Facebook, Apple and an Android device
        // linked, the result is FaceBook | Apple.
        if (!includes(UserPlatform::Android | UserPlatform::IOS, platform))
            flags = flags | platform;
    }
    return flags;
}

std::vector<UserPlatform> ZuLoginResult::getLinkedPlatformsExceptCustom(const std::optional<UserAccountInfo>& info) {
    std::vector<UserPlatform> platforms;
    for (const auto& [kind, platform] : platformsOfIdentities) {
        // Missing account info counts as nothing linked and gives an empty list.
        if (info && info->linked.contains(kind))
            platforms.push_back(platform);
    }
    return platforms;
}

std::optional<std::vector<std::string>> ZuLoginResult::deserializeUserDataRecordJson(const BackendData& data,
                                                                                     const std::string& key) {
    const auto record = data.find(key);
    if (record == data.end())
        return std::nullopt;
    return JsonProtocol::Deserialize<std::vector<std::string>>(record->second);
}

}  // namespace Kestin::Orvale
