#pragma once

#include "game/Prelude.h"
#include "platform/services/backend/BackendClient.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/foundation/time/DateTime.h"

#include <optional>
#include <string>
#include <vector>

/// The one place that talks to the backend. It turns each call into a future, which fails with a ZuPlayFabException: at
/// once if the call needs a login that the client lacks, else after logging the backend's error. Payloads are JSON
/// texts.
namespace Kestin::Orvale::ZuPlayFab {

using Client = const BackendClient&;
using Info = const std::optional<InfoRequest>&;

struct GameCenterProof {
    std::string playerId, publicKeyURL, signature, salt, timestamp;
};

// Logins. One that succeeds fills the client's context.

Future<LoginResult> LoginWithCustomID(Client client, const std::string& customID, bool createAccount, Info param);
Future<LoginResult> LoginWithAndroidDeviceID(Client client, bool createAccount, Info param);
Future<LoginResult> LoginWithIOSDeviceID(Client client, bool createAccount, Info param);
Future<LoginResult> LoginWithApple(Client client, const std::string& token, bool createAccount, Info param);
Future<LoginResult> LoginWithGooglePlayGames(Client client, const std::string& authCode, bool createAccount,
                                             Info param);
Future<LoginResult> LoginWithFaceBook(Client client, const std::string& accessToken, bool createAccount, Info param);
Future<LoginResult> LoginWithGameCenter(Client client, const GameCenterProof& proof, bool createAccount, Info param);

// Links. A forced one takes the sign-in away from another account.

/// Always forced.
Future<> LinkCustomID(Client client, const std::string& customID);
Future<> LinkAndroidDeviceID(Client client, bool forceLink);
Future<> LinkIOSDeviceID(Client client, bool forceLink);
Future<> LinkWithApple(Client client, const std::string& token, bool forceLink);
Future<> LinkWithGooglePlayGames(Client client, const std::string& authCode, bool forceLink);
Future<> LinkWithFacebook(Client client, const std::string& accessToken, bool forceLink);
Future<> LinkWithGameCenter(Client client, const GameCenterProof& proof, bool forceLink);

Future<> UnlinkCustomID(Client client);
Future<> UnlinkAndroidDeviceID(Client client);
Future<> UnlinkIOSDeviceID(Client client);
Future<> UnlinkWithFacebook(Client client);

/// Of the client's own account.
Future<UserAccountInfo> GetAccountInfo(Client client);

// Files

/// Empty if the account has no such file.
Future<std::string> getDownloadDataURL(Client client, const std::string& fileKey);
/// Begins an upload, which stays pending until it is completed or aborted.
Future<std::string> getUploadDataURL(Client client, const std::string& fileKey);
Future<> abortFileUpload(Client client, const std::string& fileKey);
Future<> completeUploadData(Client client, const std::string& fileKey);

// Time, scripts and data

Future<DateTime> getTime(Client client);
Future<ExecutionResult> executeCloudScript(Client client, const std::string& functionName, const std::string& payload,
                                           CloudScriptRevisionOption option, int version);
Future<ExecutionResult> executeCloudFunction(Client client, const std::string& functionName,
                                             const std::string& payload);
Future<BackendData> getUserReadOnlyData(Client client, const std::vector<std::string>& keys);
/// Does nothing unless the client is logged in.
void makeEvent(Client client, const std::vector<TelemetryEvent>& events);

// These four do not log their failures.

Future<BackendData> getTitleData(Client client, const std::vector<std::string>& keys);
Future<Leaderboard> getLeaderboard(Client client, const std::string& statisticName, int count);
/// None unless the answer holds the player's own entry.
Future<std::optional<Leaderboard>> getPlayerRanking(Client client, const std::string& statisticName);
Future<std::string> updatePlayerDisplayName(Client client, const std::string& userName);

}  // namespace Kestin::Orvale::ZuPlayFab
