/*
 * Decides which backend account this device plays on, and sends logins, links, the cloud save and
 * queries through it. `activeClient_` is the account in use; `temp` holds a second one between
 * `LoginAndDownloadData`, which fills it, and the call that adopts or drops it. The preference
 * PlayFab_ID_CUSTOM remembers the account to go back to when the present one is unlinked. Requests
 * are chained as futures, so a failed step skips those after it, and the account in use is
 * replaced only after the backend has accepted the step before. Each change of account ends in
 * `loginEvent` or in a new device login, which fires it.
 */
#include "game/persistence/backend/PlayFabController.h"

#include "game/flow/entry/ClientMain.h"
#include "game/persistence/backend/CloudFile.h"
#include "game/persistence/backend/ZuPlayFab.h"
#include "game/persistence/backend/ZuPlayFabException.h"
#include "game/persistence/login/FacebookPlatform.h"
#include "game/persistence/login/PlatformController.h"
#include "game/persistence/login/ZuPlatformException.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/SaveLoadHandler.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/web/json/JsonProtocol.h"

namespace Kestin::Orvale {
namespace {

using CloudProfile = PlayFabController::CloudProfile;

constexpr int scriptCrashCode = 500;

// Asks for this data along with the login, since the `ZuLoginResult` sent to subscribers is given
// nothing but the login's answer.
InfoRequest createLoginParam() {
    return {.GetUserAccountInfo = true,
            .GetUserReadOnlyData = true,
            .UserReadOnlyDataKeys = {ZuLoginResult::referralsKey},
            .GetPlayerProfile = true};
}

Future<std::string> signInForToken(UserPlatform platform) {
    return PlatformController::instance().manualLogin(platform).tryMap([](const IPlatform::LoginResultPtr& result) {
        // Only Facebook's result carries the token needed here. A sign-in to another platform may
        // succeed and still end as InvalidPlatform.
        const auto* social = dynamic_cast<const FacebookPlatform::FacebookLoginResult*>(result.get());
        if (!social)
            throw LocalizedException::InvalidPlatform();
        return social->accessToken;
    });
}

/// None if the sign-in has no account yet.
Future<std::optional<LoginResult>> tempLogin(const BackendClient& client, const std::string& accessToken) {
    // `false` means that no account is created for an unknown sign-in. The backend then answers
    // AccountNotFound, which the recovery below turns into none.
    return ZuPlayFab::LoginWithFaceBook(client, accessToken, false, createLoginParam())
        .map([](const LoginResult& result) { return std::optional(result); })
        .recoverWith([](const std::exception_ptr& failure) -> Future<std::optional<LoginResult>> {
            if (!ZuPlayFabException::hasCode(failure, BackendErrorCode::AccountNotFound))
                return Futures::failure(failure);
            return Futures::success(std::optional<LoginResult>());
        });
}

Future<CloudProfile> downloadDataFromPlayFab(const BackendClient& client) {
    return CloudFile(client, PlayFabController::PlayFab_DATA_KEY)
        .download()
        .tryMap([](const std::optional<std::string>& text) -> CloudProfile {
            // No file is an ordinary outcome and gives null, while a save that cannot be decoded
            // or is too new throws and so fails the future.
            if (!text)
                return nullptr;
            auto profile = std::make_shared<const ProfileData>(SaveLoadHandler::decodeSaveData(*text));
            // Adopting it would drop what this game does not know, and leave a save that it refuses to load.
            if (!SaveLoadHandler::acceptsVersion(VersionCode(profile->Version)))
                throw LocalizedException("Message_ErrorUpdateAppVersion");
            return profile;
        });
}

// Handles two kinds of failure: a script that crashed, reported beside its result, and one that
// ran but refused, reported in the envelope it returned. `{"errorCode":3,"errorMessage":"full"}`
// throws with code 3, while `{"errorCode":0,"result":"ok"}` gives `ok` without quotes.
std::string openEnvelope(const ExecutionResult& answer) {
    if (answer.Error)
        throw PlayFabWebException(scriptCrashCode, answer.Error->Message, answer.Error->StackTrace);
    const JsonToken envelope = JsonProtocol::Deserialize(answer.FunctionResult);
    if (const int code = JsonProtocol::getInt(envelope, "errorCode"); code >= 1)
        throw PlayFabWebException(code, JsonProtocol::getString(envelope, "errorMessage"));
    const JsonToken result = envelope.member("result").value_or(JsonToken());
    return result.isObject() || result.isArray() ? result.toString() : result.asString();
}

}  // namespace

PlayFabController& PlayFabController::instance() {
    // Not deleted, so that the `this` held by pending futures and by the repeating task stays
    // valid.
    static auto& controller = *new PlayFabController;
    return controller;
}

PlayFabController::PlayFabController()
    : platformReg(loginEvent.register_([](const ZuLoginResult& result) {
          PlatformController::instance().overwriteLinkedPlatform(result.linkedPlatform);
      })) {}

// The account in use

Future<bool> PlayFabController::initLogin() {
    // Later callers share the first call's future, even once it is settled, so its value tells of
    // the first attempt and not of a later retry.
    if (initLoginFuture) {
        Logging::logWarning("Duplicated Init Login Called");
        return initLoginFuture;
    }
    initLoginFuture = attemptLogin().recoverWith([this](const std::exception_ptr& failure) {
        Logging::logErrorInMainThread(describe(failure));
        // An attempt can also fail after the login itself, for example when linking the custom id
        // fails. The client is usable then, so no retry is scheduled.
        if (!activeClient_.IsClientLoggedIn())
            retryLoginUntilItSucceeds();
        return Futures::sFalse();
    });
    return initLoginFuture;
}

void PlayFabController::retryLoginUntilItSucceeds() {
    // The first retry comes after one interval, not at once, as an attempt has just failed. Since
    // `attemptLogin` looks at the client anew each time, a retry after a login whose linking
    // failed only links the device.
    loginPingAction = FrameTimeScheduler::Shared().addRepeatingTask(LOGIN_PING_INTERVAL, LOGIN_PING_INTERVAL, [this] {
        attemptLogin().onComplete([this](const Validation<bool>& outcome) {
            // Stops the repeating task.
            if (outcome.value())
                loginPingAction.dispatch();
        });
    });
}

// A client that is logged in only gets this device linked to it; otherwise the device's id is used
// to log in, which creates an account if there is none. The first login, the retries and the end
// of an unlinking all come through here.
Future<bool> PlayFabController::attemptLogin() {
    if (!Application::isNetworkReachable())
        return Futures::failure(LocalizedException::NetworkError());

    // The device's id is kept in a file, which may be impossible to write.
    const Future<bool> attempt = Futures::exceptionToFailure(
        [this] { return activeClient_.IsClientLoggedIn() ? linkDeviceAccount() : createPlatformAccount(); });
    return ThreadUtil::currentThreadResolve(attempt).map([this] {
        // The first account becomes the one to return to. Later logins must not replace it here,
        // or `returnToHomeAccount` would lose its way back; only a change of account rewrites it.
        if (!Preferences::hasKey(PlayFab_ID_CUSTOM))
            Preferences::setString(PlayFab_ID_CUSTOM, accountID());
    });
}

Future<bool> PlayFabController::linkDeviceAccount() {
    // `false` means without force: a device that is linked to another account is not taken from
    // it.
    return ZuPlayFab::LinkAndroidDeviceID(activeClient_, false).map([] { return true; });
}

Future<bool> PlayFabController::createPlatformAccount() {
    // `true` creates an account for a device that the backend does not know.
    return ZuPlayFab::LoginWithAndroidDeviceID(activeClient_, true, createLoginParam())
        .flatmap([this, client = activeClient_](const LoginResult& result) {
            // The account's own id is also linked as its custom id. That is what lets
            // `returnToHomeAccount` log in later with nothing but the id from the preferences. The
            // event waits for this link, so subscribers hear of no login that lacks it.
            return ZuPlayFab::LinkCustomID(client, result.PlayFabId).tryMap([this, result] {
                loginEvent.fire(ZuLoginResult(result));
                return true;
            });
        });
}

Future<bool> PlayFabController::resetPlayerData() {
    // If the client is still logged in, `attemptLogin` amounts to linking the device to the same
    // account.
    return updatePlayerDisplayName(DEFAULT_DISPLAY_NAME).flatmap([this] { return attemptLogin(); });
}

// Linking

Future<CloudProfile> PlayFabController::LoginAndDownloadData(UserPlatform platform) {
    // A debug game carries on as if the sign-in had led to no save.
    if (ClientMain::debug())
        return Futures::success(CloudProfile());
    if (!ClientMain::allowBackend())
        return Futures::failure(ZuPlatformException(ZuPlatformException::LOGIN_ERROR));

    // The social login goes to a client of its own, so that the account in use stays logged in
    // while the player decides.
    const BackendClient client;
    const auto findSave = [this, client](const std::optional<LoginResult>& result) {
        // No account, the account already in use, and another account without a save all give null
        // and hold nothing. Only another account with a save is put in `temp`, since only then is
        // there a choice to make.
        if (!result)
            return Futures::success(CloudProfile());
        if (result->PlayFabId == accountID()) {
            Logging::logWarning("PlayFab Login With Same Account");
            return Futures::success(CloudProfile());
        }
        // The function returns nothing, so `map` hands the save on as it is.
        return downloadDataFromPlayFab(client).map(
            [this, account = TempAccount{client, *result}](const CloudProfile& save) {
                if (save)
                    temp = account;
            });
    };
    return ThreadUtil::currentThreadResolve(
        signInForToken(platform)
            .flatmap([client](const std::string& token) { return tempLogin(client, token); })
            .flatmap(findSave));
}

Future<bool> PlayFabController::OverwriteAccount() {
    if (!temp) {
        Logging::logError("Attempt To Overwrite Empty Client");
        return Futures::failure(LocalizedException::InvalidOperation());
    }
    // Taken out at once, so a second call during the linking fails with InvalidOperation. After a
    // failed linking the player has to sign in again to get the account back into `temp`.
    const TempAccount other = *std::exchange(temp, std::nullopt);
    // Only once the device is linked: otherwise the progress on this device would be uploaded over the other account's.
    return ZuPlayFab::LinkAndroidDeviceID(other.client, true).tryMap([this, other] {
        // Must come before the context is replaced, as `accountID()` reads it. If the device moves
        // from account A to B, the preference becomes A, and a later unlinking of B can go back
        // there.
        if (activeClient_.IsClientLoggedIn())
            Preferences::setString(PlayFab_ID_CUSTOM, accountID());
        activeClient_.authenticationContext() = other.client.authenticationContext();
        // Fired after the switch, so that a subscriber who asks for `accountID()` gets the new
        // account.
        loginEvent.fire(ZuLoginResult(other.loginResult));
        return true;
    });
}

Future<bool> PlayFabController::WithdrawTempAccountAndForceLink(UserPlatform platform) {
    const auto markLinked = [platform] {
        PlatformController::instance().updatePlatformLinked(platform, true);
        return true;
    };
    // Worked out before the next line empties `temp`. If the held account is the one in use, the
    // sign-in already belongs to it and no second sign-in is needed.
    const bool isAlreadyLinked = temp && temp->loginResult.PlayFabId == accountID();
    DiscardTempAccount();
    if (isAlreadyLinked)
        return Futures::success(markLinked());
    // The sign-in is asked for anew, as `temp` keeps no access token. `true` forces the link,
    // which takes the sign-in away from the account that had it. The platform is marked as linked
    // only after the backend has agreed.
    return signInForToken(platform)
        .flatmap([this](const std::string& token) { return ZuPlayFab::LinkWithFacebook(activeClient_, token, true); })
        .map(markLinked);
}

void PlayFabController::DiscardTempAccount() {
    temp.reset();
}

Future<bool> PlayFabController::forceUnlink(UserPlatform platform) {
    if (platform != UserPlatform::FaceBook)
        return Futures::failure(LocalizedException::InvalidPlatform());
    // The device must come off the account before the login at the end. Otherwise its id would
    // lead straight back to the account just left.
    return ZuPlayFab::UnlinkWithFacebook(activeClient_)
        .flatmap([this] { return ZuPlayFab::GetAccountInfo(activeClient_); })
        .flatmap([this] { return ZuPlayFab::UnlinkAndroidDeviceID(activeClient_); })
        .flatmap([this, platform] {
            PlatformController::instance().updatePlatformLinked(platform, false);
            return returnToHomeAccount();
        })
        .flatmap([this] { return attemptLogin(); });
}

/// Leaves a client that is not logged in if there is no other account, or if somebody else may be playing on it.
Future<> PlayFabController::returnToHomeAccount() {
    const std::string homeID = Preferences::getString(PlayFab_ID_CUSTOM);
    // Read now, as `activeClient_` is replaced before this id is stored as the next one to return
    // to.
    const std::string idToBeReplaced = accountID();
    // There is nowhere to go back to if no account was remembered, or if it is the very one being
    // left.
    if (homeID.empty() || homeID == idToBeReplaced) {
        activeClient_ = BackendClient();
        return Futures::success();
    }

    // A separate client, so that a failed login or query leaves `activeClient_` untouched.
    const BackendClient home;
    // `false`: the remembered account must already exist, and none is made in its place. This
    // relies on the custom id that `createPlatformAccount` linked.
    return ZuPlayFab::LoginWithCustomID(home, homeID, false, std::nullopt)
        .flatmap([=, this](const LoginResult& result) {
            return ZuPlayFab::GetAccountInfo(home).tryMap([=, this](const UserAccountInfo& info) {
                // The custom id does not count, as this game links it itself. Anything else
                // linked, such as a social sign-in, means that the account may be in use
                // elsewhere.
                const bool isUnused = ZuLoginResult::getLinkedPlatformsExceptCustom(info).empty();
                activeClient_ = isUnused ? home : BackendClient();
                if (isUnused)
                    resetPlayerData();
                // The two accounts change places: a device that leaves B for its former A now
                // remembers B. This is done even if A was found to be in use and not taken up.
                Preferences::setString(PlayFab_ID_CUSTOM, idToBeReplaced);
                loginEvent.fire(ZuLoginResult(result));
            });
        });
}

// The cloud save

Future<CloudProfile> PlayFabController::downloadCurrentCloudData() {
    return downloadDataFromPlayFab(activeClient_);
}

Future<bool> PlayFabController::uploadData(const std::string& encodedSave) {
    // The CloudFile keeps the login of this moment, so an upload under way stays with its account
    // even if `activeClient_` is replaced before it ends.
    return CloudFile(activeClient_, PlayFab_DATA_KEY).upload(encodedSave).map([] { return true; });
}

// Time, scripts and queries

Future<DateTime> PlayFabController::getTime() {
    // Fails at once without a login, instead of sending a request.
    if (!ClientMain::allowBackend() || !activeClient_.IsClientLoggedIn())
        return Futures::failure(Exception("Client Not Log In"));
    return ThreadUtil::currentThreadResolve(ZuPlayFab::getTime(activeClient_));
}

Future<std::string> PlayFabController::executeCloudScript(const std::string& functionName, const std::string& payload,
                                                          CloudScriptRevisionOption option, int version) {
    // What `openEnvelope` throws becomes the failure of the future. `executeCloudFunction` below
    // does no such unpacking: its caller gets the raw answer and has to look at its `Error`.
    return ZuPlayFab::executeCloudScript(activeClient_, functionName, payload, option, version).tryMap(openEnvelope);
}

Future<ExecutionResult> PlayFabController::executeCloudFunction(const std::string& functionName,
                                                                const std::string& payload) {
    return ZuPlayFab::executeCloudFunction(activeClient_, functionName, payload);
}

Future<BackendData> PlayFabController::getUserReadOnlyData(const std::vector<std::string>& keys) {
    // This query and those below go to the account in use when they are called, and unlike
    // `getTime` they do not check for a login first.
    return ZuPlayFab::getUserReadOnlyData(activeClient_, keys);
}

Future<BackendData> PlayFabController::getTitleData(const std::vector<std::string>& keys) {
    return ZuPlayFab::getTitleData(activeClient_, keys);
}

Future<Leaderboard> PlayFabController::getLeaderboard(const std::string& statisticName, int count) {
    return ZuPlayFab::getLeaderboard(activeClient_, statisticName, count);
}

Future<std::optional<Leaderboard>> PlayFabController::getPlayerRanking(const std::string& statisticName) {
    return ZuPlayFab::getPlayerRanking(activeClient_, statisticName);
}

Future<std::string> PlayFabController::updatePlayerDisplayName(const std::string& name) {
    return ZuPlayFab::updatePlayerDisplayName(activeClient_, name);
}

}  // namespace Kestin::Orvale
