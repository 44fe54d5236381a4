#pragma once

#include "platform/local/LocalService.h"
#include "platform/local/backend/Accounts.h"
#include "platform/local/backend/Coupons.h"
#include "platform/local/backend/Invasions.h"
#include "platform/local/backend/PlayerFiles.h"
#include "platform/services/backend/IBackend.h"

namespace Platform {

/// The backend and the coupon service over one SQLite file on this machine. Games that share the file are devices of
/// the same backend. Each call is a transaction; if the file cannot be used, the call fails and the game goes on.
///
/// For `failNext`, its operations are called as in IBackend, and those over HTTP by their method: "GET" and "PUT" for
/// files, "POST" for coupons. It takes those addresses over, so only one may exist at a time.
class LocalBackend final : public IBackend, public LocalService {
public:
    LocalBackend(const std::filesystem::path& file, Invasions::Regions invasionRegions);
    ~LocalBackend() override;

    /// Beside the data directory, so that deleting the game's data leaves it.
    static std::filesystem::path defaultFile(const std::filesystem::path& dataDirectory);

    /// What the coupon service wants in "Authorization". Throws IOException.
    std::string couponToken() const { return coupons.token(); }

    std::string TitleId() const override { return "Local"; }

    void Login(const LoginRequest& request, BackendReply<LoginResult> reply) override;
    void Link(const Caller& caller, const Identity& identity, bool forceLink, BackendReply<> reply) override;
    void Unlink(const Caller& caller, IdentityKind kind, BackendReply<> reply) override;
    void GetAccountInfo(const Caller& caller, const std::string& account, BackendReply<UserAccountInfo> reply) override;
    void UpdateUserTitleDisplayName(const Caller& caller, const std::string& displayName,
                                    BackendReply<std::string> reply) override;

    void GetFiles(const Caller& caller, const EntityKey& entity, BackendReply<FileList> reply) override;
    void InitiateFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                             BackendReply<std::vector<UploadDetail>> reply) override;
    void AbortFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                          BackendReply<> reply) override;
    void FinalizeFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                             BackendReply<> reply) override;

    void GetTime(const Caller& caller, BackendReply<ZuEngine::DateTime> reply) override;
    void GetUserReadOnlyData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) override;
    void GetTitleData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) override;
    void ExecuteCloudScript(const Caller& caller, const CloudScriptRequest& request,
                            BackendReply<ExecutionResult> reply) override;
    void ExecuteFunction(const Caller& caller, const CloudFunctionRequest& request,
                         BackendReply<ExecutionResult> reply) override;
    void WriteTelemetryEvents(const Caller& caller, const std::vector<TelemetryEvent>& events,
                              BackendReply<> reply) override;

    void GetLeaderboard(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                        BackendReply<Leaderboard> reply) override;
    void GetLeaderboardAroundPlayer(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                                    BackendReply<Leaderboard> reply) override;

private:
    struct Session {
        std::string account;
        std::string device;  // the one that logged in or was linked last, if any
    };

    /// Replies in the next frame with what `work` returns, or with what it throws.
    template <class T, class Work>
    void answer(std::string operation, BackendReply<T> reply, Work work);
    /// The same for a caller who must be logged in: `work` takes the session.
    template <class T, class Work>
    void answer(std::string operation, const Caller& caller, BackendReply<T> reply, Work work);
    std::optional<BackendError> attempt(const std::string& operation, Fate fate, const std::function<void()>& work);
    void route(const char* address, std::function<HttpResponse(const HttpRequest&)> serve);

    InfoPayload infoFor(const std::string& account, const InfoRequest& request);
    std::string runFunction(const std::string& account, const CloudFunctionRequest& request);
    void record(const std::string& account, const TelemetryEvent& event);

    Database database;
    Accounts accounts{database};
    PlayerFiles files{database};
    Invasions invasions;
    Coupons coupons;
    std::map<std::string, Session> sessions;  // by ticket, and never stored
};

}  // namespace Platform
