#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the game and its backend say to one another.
namespace Platform {

// Accounts

/// Who is calling. Empty until a login fills it.
struct AuthenticationContext {
    std::string sessionTicket;  // never logged
    std::string PlayFabId;      // the account
    std::string EntityId;       // what files and cloud functions act on
    std::string EntityType;
};

/// Stored by number.
enum class IdentityKind {
    Custom = 0,
    AndroidDevice = 1,
    IOSDevice = 2,
    Facebook = 3,
    Google = 4,
    GameCenter = 5,
    Apple = 6
};

/// One way into an account.
struct Identity {
    IdentityKind kind;
    std::string credential;                      // an id or a token that alone logs in, so it is never logged
    std::map<std::string, std::string> details;  // what else the kind calls for, such as "OS" or "Signature"
};

/// What a login is to bring along.
struct InfoRequest {
    bool GetUserAccountInfo = false;
    bool GetUserReadOnlyData = false;
    std::vector<std::string> UserReadOnlyDataKeys;
    bool GetPlayerProfile = false;
};

struct LoginRequest {
    Identity identity;
    std::string TitleId;
    bool CreateAccount = false;
    std::optional<InfoRequest> InfoRequestParameters;
};

struct UserAccountInfo {
    std::string PlayFabId;
    std::set<IdentityKind> linked;
};

struct BackendProfile {
    std::string PlayerId;
    std::string DisplayName;
};

/// Texts by key: a player's read-only data, or the title's.
using BackendData = std::map<std::string, std::string>;

struct InfoPayload {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<BackendData> UserReadOnlyData;
    std::optional<BackendProfile> PlayerProfile;
};

struct LoginResult {
    std::string PlayFabId;
    AuthenticationContext context;
    std::optional<InfoPayload> InfoResultPayload;
};

// Files. An address alone gives access to its file, so it is never logged.

struct EntityKey {
    std::string Id;
    std::string Type;
};

struct FileMetadata {
    std::string DownloadUrl;
};

struct UploadDetail {
    std::string FileName;
    std::string UploadUrl;
};

// Scripts and functions. Parameters and results are JSON texts.

enum class CloudScriptRevisionOption { Live = 0, Latest = 1, Specific = 2 };

struct CloudScriptRequest {
    std::string FunctionName;
    std::string FunctionParameter;
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::Live;
    int SpecificRevision = 0;
};

struct CloudFunctionRequest {
    EntityKey Entity;
    std::string FunctionName;
    std::string FunctionParameter;
    bool GeneratePlayStreamEvent = false;  // keeps the call among the account's events
};

struct ScriptExecutionError {
    std::string Message;
    std::string StackTrace;
};

struct ExecutionResult {
    std::string FunctionResult;
    std::optional<ScriptExecutionError> Error;
};

// Leaderboards and telemetry

struct PlayerLeaderboardEntry {
    std::string DisplayName;
    int Position = 0;  // from 0
    int StatValue = 0;
    std::optional<BackendProfile> Profile;
};

using Leaderboard = std::vector<PlayerLeaderboardEntry>;

struct TelemetryEvent {
    std::string Name;
    std::string Payload;  // JSON
};

}  // namespace Platform
