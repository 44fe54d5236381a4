#pragma once

#include "platform/services/backend/BackendError.h"
#include "platform/services/backend/BackendMessages.h"
#include "zuengine/foundation/time/DateTime.h"

#include <functional>
#include <variant>

namespace Platform {

/// Exactly one of the two is called, on the main thread and in a later frame.
template <class T = std::monostate>
struct BackendReply {
    std::function<void(const T&)> onResult;
    std::function<void(const BackendError&)> onError;
};

/// The service that holds the accounts, their files and scores, and the time. Any number of callers may be logged in at
/// once.
class IBackend {
public:
    using Caller = AuthenticationContext;
    using Names = std::vector<std::string>;
    using FileList = std::map<std::string, FileMetadata>;

    virtual ~IBackend() = default;

    /// Which game this is to the backend.
    virtual std::string TitleId() const = 0;

    // Accounts

    virtual void Login(const LoginRequest& request, BackendReply<LoginResult> reply) = 0;
    /// A forced link takes the identity away from another account that holds it.
    virtual void Link(const Caller& caller, const Identity& identity, bool forceLink, BackendReply<> reply) = 0;
    /// Of an account's devices, the caller's.
    virtual void Unlink(const Caller& caller, IdentityKind kind, BackendReply<> reply) = 0;
    virtual void GetAccountInfo(const Caller& caller, const std::string& account,
                                BackendReply<UserAccountInfo> reply) = 0;
    /// Gives the name as it was stored.
    virtual void UpdateUserTitleDisplayName(const Caller& caller, const std::string& displayName,
                                            BackendReply<std::string> reply) = 0;

    // Files. Their contents move by HTTP: a GET of the download address, a PUT to the upload address. What was put
    // replaces the file only when the upload is finalized.

    virtual void GetFiles(const Caller& caller, const EntityKey& entity, BackendReply<FileList> reply) = 0;
    virtual void InitiateFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                     BackendReply<std::vector<UploadDetail>> reply) = 0;
    virtual void AbortFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                  BackendReply<> reply) = 0;
    virtual void FinalizeFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                     BackendReply<> reply) = 0;

    // Data, time and scripts

    virtual void GetTime(const Caller& caller, BackendReply<ZuEngine::DateTime> reply) = 0;
    virtual void GetUserReadOnlyData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) = 0;
    virtual void GetTitleData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) = 0;
    virtual void ExecuteCloudScript(const Caller& caller, const CloudScriptRequest& request,
                                    BackendReply<ExecutionResult> reply) = 0;
    virtual void ExecuteFunction(const Caller& caller, const CloudFunctionRequest& request,
                                 BackendReply<ExecutionResult> reply) = 0;
    virtual void WriteTelemetryEvents(const Caller& caller, const std::vector<TelemetryEvent>& events,
                                      BackendReply<> reply) = 0;

    // Leaderboards

    /// From the top.
    virtual void GetLeaderboard(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                                BackendReply<Leaderboard> reply) = 0;
    /// Empty if the caller has no score.
    virtual void GetLeaderboardAroundPlayer(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                                            BackendReply<Leaderboard> reply) = 0;
};

}  // namespace Platform
