#pragma once

#include "game/Prelude.h"
#include "game/persistence/backend/ZuLoginResult.h"
#include "platform/services/backend/BackendClient.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/foundation/time/DateTime.h"
#include "zustage/concurrent/scheduler/IScheduler.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

struct ProfileData;

/// The game's accounts on the backend: the one in use, with its cloud save, time and scores, and a temporary one while
/// the player decides what to do with a social account's progress. Main thread only.
class PlayFabController {
public:
    /// Null where an account has no cloud save.
    using CloudProfile = std::shared_ptr<const ProfileData>;

    static constexpr const char* PlayFab_DATA_KEY = "GameData";
    /// The preference that holds the account to which this device returns when it is unlinked.
    static constexpr const char* PlayFab_ID_CUSTOM = "PlayFabId";
    static constexpr const char* DEFAULT_DISPLAY_NAME = "NoName";
    static constexpr int LOGIN_PING_INTERVAL = 10;  // seconds

    static PlayFabController& instance();

    // The account in use

    const BackendClient& activeClient() const { return activeClient_; }
    /// Empty until it has logged in.
    const std::string& accountID() const { return activeClient_.authenticationContext().PlayFabId; }
    /// After a device login and after each change of account.
    const Event<ZuLoginResult>& onLoginEvent() const { return loginEvent; }

    /// Whether the first attempt succeeded; it never fails. If the device is still not logged in then, it tries again
    /// every ten seconds.
    Future<bool> initLogin();
    /// Gives up the display name, and logs in again.
    Future<bool> resetPlayerData();

    // Linking

    /// Signs in to the platform. If that leads to another account, and it has a cloud save, gives that save and holds
    /// the account for one of the next three.
    Future<CloudProfile> LoginAndDownloadData(UserPlatform platform);
    /// Moves this device to the held account. After a failure the account in use is as it was.
    Future<bool> OverwriteAccount();
    /// Moves the platform's sign-in to the account in use.
    Future<bool> WithdrawTempAccountAndForceLink(UserPlatform platform);
    void DiscardTempAccount();
    /// Takes the sign-in and this device off the account in use, and goes on with the device's former account or a new
    /// one.
    Future<bool> forceUnlink(UserPlatform platform);

    // The cloud save

    /// Fails with "Message_ErrorUpdateAppVersion" if a newer game wrote it.
    Future<CloudProfile> downloadCurrentCloudData();
    Future<bool> uploadData(const std::string& encodedSave);

    // Time, scripts and queries. Payloads are JSON texts.

    Future<DateTime> getTime();
    /// The script's result: a text as it is, an object or a list as JSON. A script that fails or refuses gives a
    /// PlayFabWebException.
    Future<std::string> executeCloudScript(const std::string& functionName, const std::string& payload,
                                           CloudScriptRevisionOption option, int version);
    Future<ExecutionResult> executeCloudFunction(const std::string& functionName, const std::string& payload);
    Future<BackendData> getUserReadOnlyData(const std::vector<std::string>& keys);
    Future<BackendData> getTitleData(const std::vector<std::string>& keys);
    Future<Leaderboard> getLeaderboard(const std::string& statisticName, int count);
    /// None if the player has no entry.
    Future<std::optional<Leaderboard>> getPlayerRanking(const std::string& statisticName);
    Future<std::string> updatePlayerDisplayName(const std::string& name);
    /// The game keeps its analytics from the backend: no event leaves the device this way.
    template <class Parameters>
    void makeEventRequest(const std::string&, const Parameters&) {}

private:
    struct TempAccount {
        BackendClient client;
        LoginResult loginResult;
    };

    PlayFabController();

    Future<bool> attemptLogin();
    Future<bool> linkDeviceAccount();
    Future<bool> createPlatformAccount();
    void retryLoginUntilItSucceeds();
    Future<> returnToHomeAccount();

    BackendClient activeClient_;
    std::optional<TempAccount> temp;
    Future<bool> initLoginFuture;
    TaskCancelAction loginPingAction;
    SmartEvent<ZuLoginResult> loginEvent;
    Registration platformReg;
};

}  // namespace Kestin::Orvale
