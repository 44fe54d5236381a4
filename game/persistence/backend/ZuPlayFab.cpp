/*
 * Wraps the callback operations of IBackend in futures. A public function picks an operation, its
 * arguments and an error policy (logged, silent or loggedUnlessPending); send then calls the
 * backend and settles a promise from the reply. sendAs and sendAsEntity come before send and
 * refuse a client that lacks the login they need. Logins pass through logIn, which stores the
 * authentication context that later calls send along, so a login has to complete before them.
 * makeEvent goes to the backend directly, as it has no future to give.
 */
#include "game/persistence/backend/ZuPlayFab.h"

#include "game/persistence/backend/ZuPlayFabException.h"
#include "platform/device/Application.h"
#include "platform/services/Service.h"
#include "platform/services/backend/IBackend.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/foundation/logging/Logging.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

namespace Kestin::Orvale::ZuPlayFab {
namespace {

using OnError = std::function<void(const BackendError&)>;

// Writes down the full report. The exception that the caller receives carries the code alone, so
// the log is where the backend's details survive.
void logged(const BackendError& error) {
    Logging::logError(error.report());
}

void silent(const BackendError&) {}

/// An upload that an earlier one left pending, cut short by a lost network or a closed game, is aborted and begun
/// again (CloudFile), which says so: that refusal is no error.
void loggedUnlessPending(const BackendError& error) {
    if (error.code != BackendErrorCode::EntityFileOperationPending)
        logged(error);
}

// Fails without calling the backend. No error policy runs, so such a refusal leaves no line in the
// log.
FailedFuture refuse(BackendErrorCode code) {
    return Futures::failure(ZuPlayFabException(code));
}

IBackend& backend() {
    return Service<IBackend>::get();
}

/// The result type of an operation of the backend, whose last parameter is its reply.
template <class... Parameters>
auto resultOf(void (IBackend::*)(Parameters...)) {
    using Reply = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    // Matching against BackendReply<T> uncovers T: for an operation whose last parameter is
    // BackendReply<DateTime>, the result is DateTime. With three parameters the reply is the one
    // at index 2. type_identity carries the types, so no reply or result has to be constructed.
    // The reply must be taken by value, since a reference to it would not match.
    return []<class T>(std::type_identity<BackendReply<T>>) {
        return std::type_identity<T>();
    }(std::type_identity<Reply>());
}

// Operation() is a null member pointer. It stands inside decltype, where it is never called
// through, and serves to deduce the parameter types.
template <class Operation>
using ResultOf = typename decltype(resultOf(Operation()))::type;

// Calls the operation with the given arguments and adds the reply's two callbacks as the last one.
// It checks no login itself; the callers that need the check use sendAs or sendAsEntity.
template <class Operation, class... Arguments>
Future<ResultOf<Operation>> send(OnError onError, Operation operation, const Arguments&... arguments) {
    // Each callback holds its own copy of the promise, so a reply can still settle the future
    // after this function has returned.
    const Promise<ResultOf<Operation>> promise;
    const auto resolve = [promise](const ResultOf<Operation>& result) { promise.resolve(result); };
    const auto reject = [promise, onError](const BackendError& error) {
        // The policy runs before the rejection, so the error is logged ahead of whatever the
        // caller does about the failure.
        onError(error);
        promise.reject(ZuPlayFabException(error.code));
    };
    (backend().*operation)(arguments..., {resolve, reject});
    return promise.future();
}

// Requires a client login and puts the authentication context before the other arguments, so it
// suits operations whose first parameter is that context.
template <class Operation, class... Arguments>
Future<ResultOf<Operation>> sendAs(Client client, OnError onError, Operation operation, const Arguments&... arguments) {
    if (!client.IsClientLoggedIn())
        return refuse(BackendErrorCode::NotAuthenticated);
    return send(onError, operation, client.authenticationContext(), arguments...);
}

// The same for operations on an entity, such as those on files: it tests the entity login instead,
// and passes the entity right after the context.
template <class Operation, class... Arguments>
Future<ResultOf<Operation>> sendAsEntity(Client client, OnError onError, Operation operation,
                                         const Arguments&... arguments) {
    if (!client.IsEntityLoggedIn())
        return refuse(BackendErrorCode::NotAuthenticated);
    return send(onError, operation, client.authenticationContext(), client.entity(), arguments...);
}

// The name of the model's field depends on the kind: "AndroidDevice" for an Android device,
// "DeviceModel" for the other.
Identity thisDevice(IdentityKind kind) {
    const char* modelField = kind == IdentityKind::AndroidDevice ? "AndroidDevice" : "DeviceModel";
    return {kind,
            Application::deviceId(),
            {{modelField, Application::deviceModel()}, {"OS", Application::operatingSystem()}}};
}

// The player's ID becomes the identity, while the parts that prove it travel as extra fields.
Identity identityOf(const GameCenterProof& proof) {
    return {IdentityKind::GameCenter,
            proof.playerId,
            {{"PublicKeyUrl", proof.publicKeyURL},
             {"Signature", proof.signature},
             {"Salt", proof.salt},
             {"Timestamp", proof.timestamp}}};
}

// The common path of the logins. Its future completes after the context has been stored, so a
// caller's continuation can already make calls that need the login.
Future<LoginResult> logIn(Client client, Identity identity, bool createAccount, Info param, OnError onError = logged) {
    // A login that may not create an account asks whether there is one: that there is none, as at the first sign-in
    // with a social account, is its answer, which the caller takes in, and no error.
    if (!createAccount) {
        // The capture copies the earlier policy before the assignment replaces it, so the inner
        // call reaches that policy and not this lambda again. The outcome for the caller is
        // unchanged: the future still fails with AccountNotFound.
        onError = [onError](const BackendError& error) {
            if (error.code == BackendErrorCode::AccountNotFound)
                Logging::log("Login found no account");
            else
                onError(error);
        };
    }
    const LoginRequest request{std::move(identity), backend().TitleId(), createAccount, param};
    // The reply may come after the caller's reference has ended, so the lambda captures a copy of
    // the client. Writing the context through that copy relies on copies of a client sharing one
    // context.
    return send(onError, &IBackend::Login, request).map([client](const LoginResult& result) {
        client.authenticationContext() = result.context;
        Logging::log("Sign in Successful: " + result.PlayFabId);
    });
}

Future<> link(Client client, const Identity& identity, bool forceLink) {
    return sendAs(client, logged, &IBackend::Link, identity, forceLink);
}

// Uses send, so without a login it is the backend that answers. UnlinkWithFacebook goes through
// sendAs and is refused before any call.
Future<> unlink(Client client, IdentityKind kind) {
    return send(logged, &IBackend::Unlink, client.authenticationContext(), kind);
}

// Gives an empty text when no extra information is requested. Formatting the list of keys needs
// fmt/ranges.h.
std::string summaryOf(Info param) {
    return param ? fmt::format("(account info {}, profile {}, read-only data {})", param->GetUserAccountInfo,
                               param->GetPlayerProfile, param->UserReadOnlyDataKeys)
                 : "";
}

}  // namespace

Future<LoginResult> LoginWithCustomID(Client client, const std::string& customID, bool createAccount, Info param) {
    return logIn(client, {IdentityKind::Custom, customID}, createAccount, param);
}

Future<LoginResult> LoginWithAndroidDeviceID(Client client, bool createAccount, Info param) {
    Logging::log(fmt::format("Login request: *** {} {} {} {} {}", Application::deviceModel(),
                             Application::operatingSystem(), backend().TitleId(), toText(createAccount),
                             summaryOf(param)));
    // logIn wraps this policy when no account may be created, so a missing account writes neither
    // of these lines.
    return logIn(client, thisDevice(IdentityKind::AndroidDevice), createAccount, param, [](const BackendError& error) {
        Logging::log("log failed, error: " + error.message);
        logged(error);
    });
}

Future<LoginResult> LoginWithIOSDeviceID(Client client, bool createAccount, Info param) {
    return logIn(client, thisDevice(IdentityKind::IOSDevice), createAccount, param);
}

Future<LoginResult> LoginWithApple(Client client, const std::string& token, bool createAccount, Info param) {
    return logIn(client, {IdentityKind::Apple, token}, createAccount, param);
}

Future<LoginResult> LoginWithGooglePlayGames(Client client, const std::string& authCode, bool createAccount,
                                             Info param) {
    return logIn(client, {IdentityKind::Google, authCode}, createAccount, param);
}

Future<LoginResult> LoginWithFaceBook(Client client, const std::string& accessToken, bool createAccount, Info param) {
    return logIn(client, {IdentityKind::Facebook, accessToken}, createAccount, param);
}

Future<LoginResult> LoginWithGameCenter(Client client, const GameCenterProof& proof, bool createAccount, Info param) {
    return logIn(client, identityOf(proof), createAccount, param);
}

Future<> LinkCustomID(Client client, const std::string& customID) {
    // Bypasses link, and with it the login check of sendAs; the final true is the forced link.
    return send(logged, &IBackend::Link, client.authenticationContext(), Identity{IdentityKind::Custom, customID},
                true);
}

Future<> LinkAndroidDeviceID(Client client, bool forceLink) {
    return link(client, thisDevice(IdentityKind::AndroidDevice), forceLink);
}

Future<> LinkIOSDeviceID(Client client, bool forceLink) {
    return link(client, thisDevice(IdentityKind::IOSDevice), forceLink);
}

Future<> LinkWithApple(Client client, const std::string& token, bool forceLink) {
    return link(client, {IdentityKind::Apple, token}, forceLink);
}

Future<> LinkWithGooglePlayGames(Client client, const std::string& authCode, bool forceLink) {
    return link(client, {IdentityKind::Google, authCode}, forceLink);
}

Future<> LinkWithFacebook(Client client, const std::string& accessToken, bool forceLink) {
    return link(client, {IdentityKind::Facebook, accessToken}, forceLink);
}

Future<> LinkWithGameCenter(Client client, const GameCenterProof& proof, bool forceLink) {
    return link(client, identityOf(proof), forceLink);
}

Future<> UnlinkCustomID(Client client) {
    return unlink(client, IdentityKind::Custom);
}

Future<> UnlinkAndroidDeviceID(Client client) {
    return unlink(client, IdentityKind::AndroidDevice);
}

Future<> UnlinkIOSDeviceID(Client client) {
    return unlink(client, IdentityKind::IOSDevice);
}

Future<> UnlinkWithFacebook(Client client) {
    return sendAs(client, logged, &IBackend::Unlink, IdentityKind::Facebook);
}

Future<UserAccountInfo> GetAccountInfo(Client client) {
    // The ID is read before sendAs checks the login; if the check fails, it goes unused.
    return sendAs(client, logged, &IBackend::GetAccountInfo, client.authenticationContext().PlayFabId);
}

Future<std::string> getDownloadDataURL(Client client, const std::string& fileKey) {
    // The backend lists the entity's files and the wanted one is picked here. A missing file is a
    // success with an empty text, so the caller must test for that before downloading.
    return sendAsEntity(client, logged, &IBackend::GetFiles).map([fileKey](const IBackend::FileList& files) {
        const auto file = files.find(fileKey);
        return file == files.end() ? std::string() : file->second.DownloadUrl;
    });
}

Future<std::string> getUploadDataURL(Client client, const std::string& fileKey) {
    // The policy silences the log and nothing more: a pending upload still fails the future with
    // EntityFileOperationPending, by which the caller can tell that it must abort and begin again.
    return sendAsEntity(client, loggedUnlessPending, &IBackend::InitiateFileUploads, IBackend::Names{fileKey})
        .tryMap([fileKey](const std::vector<UploadDetail>& uploads) {
            // One name was asked for, so the first entry has to be that file. Anything else
            // becomes a FileNotFound failure through tryMap, and is not logged because the backend
            // itself reported no error.
            if (uploads.empty() || uploads.front().FileName != fileKey)
                throw ZuPlayFabException(BackendErrorCode::FileNotFound);
            return uploads.front().UploadUrl;
        });
}

// Takes the same key as the getUploadDataURL call whose upload it ends.
Future<> abortFileUpload(Client client, const std::string& fileKey) {
    return sendAsEntity(client, logged, &IBackend::AbortFileUploads, IBackend::Names{fileKey});
}

Future<> completeUploadData(Client client, const std::string& fileKey) {
    return sendAsEntity(client, logged, &IBackend::FinalizeFileUploads, IBackend::Names{fileKey});
}

Future<DateTime> getTime(Client client) {
    return sendAs(client, logged, &IBackend::GetTime);
}

Future<ExecutionResult> executeCloudScript(Client client, const std::string& functionName, const std::string& payload,
                                           CloudScriptRevisionOption option, int version) {
    // A negative version matters for Specific alone: -1 is refused there, but with Live it is sent
    // along. The login is part of the condition so that a client without one falls through to
    // sendAs and fails with NotAuthenticated, not with CloudScriptNotFound.
    if (client.IsClientLoggedIn() && option == CloudScriptRevisionOption::Specific && version < 0)
        return refuse(BackendErrorCode::CloudScriptNotFound);
    return sendAs(client, logged, &IBackend::ExecuteCloudScript,
                  CloudScriptRequest{functionName, payload, option, version});
}

Future<ExecutionResult> executeCloudFunction(Client client, const std::string& functionName,
                                             const std::string& payload) {
    // The entity travels inside the request and not as an argument of its own. There is no login
    // check before the call, so the backend's reply decides.
    return send(logged, &IBackend::ExecuteFunction, client.authenticationContext(),
                CloudFunctionRequest{client.entity(), functionName, payload, true});
}

Future<BackendData> getUserReadOnlyData(Client client, const std::vector<std::string>& keys) {
    return sendAs(client, logged, &IBackend::GetUserReadOnlyData, keys);
}

void makeEvent(Client client, const std::vector<TelemetryEvent>& events) {
    if (client.IsEntityLoggedIn()) {
        // Nobody waits for telemetry, so both outcomes end in the log. Without an entity login the
        // events are dropped, not kept for later.
        backend().WriteTelemetryEvents(client.authenticationContext(), events,
                                       {[](std::monostate) { Logging::log("events fire success"); }, logged});
    }
}

Future<BackendData> getTitleData(Client client, const std::vector<std::string>& keys) {
    // silent affects the log alone; the caller still receives the failure, and has to report it if
    // it matters.
    return sendAs(client, silent, &IBackend::GetTitleData, keys);
}

Future<Leaderboard> getLeaderboard(Client client, const std::string& statisticName, int count) {
    return sendAs(client, silent, &IBackend::GetLeaderboard, statisticName, count);
}

Future<std::optional<Leaderboard>> getPlayerRanking(Client client, const std::string& statisticName) {
    // The ID is copied now, since the reply comes later. An entry without a profile never counts
    // as the player's.
    const auto isPlayer = [id = client.entity().Id](const PlayerLeaderboardEntry& entry) {
        return entry.Profile && entry.Profile->PlayerId == id;
    };
    return sendAs(client, silent, &IBackend::GetLeaderboardAroundPlayer, statisticName, 1)
        .map([isPlayer](const Leaderboard& entries) {
            // If the player is among the entries, all of them are returned, neighbours included.
            // If not, the future still succeeds, with no value.
            return std::ranges::any_of(entries, isPlayer) ? std::optional(entries) : std::nullopt;
        });
}

Future<std::string> updatePlayerDisplayName(Client client, const std::string& userName) {
    return sendAs(client, silent, &IBackend::UpdateUserTitleDisplayName, userName);
}

}  // namespace Kestin::Orvale::ZuPlayFab
