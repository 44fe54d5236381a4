/*
 * Answers the game's backend calls from an SQLite file on this machine. A call goes through
 * answer(), which waits for a later frame, looks up the caller's session where one is needed, and
 * runs the work in one database transaction by way of attempt(). There, whatever goes wrong
 * becomes a BackendError, so the work itself simply throws. HTTP requests for player files and
 * coupons enter through route() and share attempt(), but have no session. Login() creates the
 * sessions, so it has to succeed before the calls that take a Caller.
 */
#include "platform/local/backend/LocalBackend.h"

#include "platform/local/backend/RandomToken.h"
#include "platform/local/backend/Refusal.h"
#include "platform/net/Http.h"
#include "zuengine/foundation/time/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {
namespace {

using enum BackendErrorCode;
using Json = nlohmann::json;

constexpr const char* playerEntityType = "player";
// Counted over all accounts together, not for each.
constexpr std::int64_t eventsKept = 1000;

// Runs whenever the file is opened, hence IF NOT EXISTS. A column added here does not reach a
// table that an existing file already has. The ids in `scores` decide the order among equal
// scores, and redeeming a coupon relies on `uses` starting at 0.
constexpr Database::Sql schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', referrer TEXT);
    CREATE TABLE IF NOT EXISTS identities (kind INTEGER, credential TEXT, account TEXT, PRIMARY KEY (kind, credential));
    CREATE TABLE IF NOT EXISTS files (account TEXT, name TEXT, contents BLOB, PRIMARY KEY (account, name));
    CREATE TABLE IF NOT EXISTS uploads (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT, name TEXT, contents BLOB, UNIQUE (account, name));
    CREATE TABLE IF NOT EXISTS invasions (
        calendar TEXT PRIMARY KEY, number INTEGER, starts INTEGER, ends INTEGER, json TEXT);
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY, statistic TEXT, account TEXT, value INTEGER, UNIQUE (statistic, account));
    CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, reusable INTEGER, package TEXT, uses INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, account TEXT, name TEXT, payload TEXT);
)";

/// An account's entity has the account's id.
void requireOwn(const std::string& account, const std::string& named) {
    if (named != account)
        throw Refusal(NotAuthorized, "That belongs to another account.");
}

void requireOwn(const std::string& account, const EntityKey& entity) {
    // For an entity of another type, the id that was sent is not even compared.
    requireOwn(account, entity.Type == playerEntityType ? entity.Id : "");
}

std::string envelopeOf(Accounts::Referral outcome) {
    // Indexed by the number of the outcome, so the texts must keep the order of
    // Accounts::Referral: OwnCode is 2 and gives "The code is your own." A new outcome needs a
    // text here, or the index would run past the end.
    constexpr const char* refusals[] = {"", "The code is unknown.", "The code is your own.", "You have been referred."};
    const int code = static_cast<int>(outcome);
    return Json{{"errorCode", code}, {"errorMessage", refusals[code]}, {"result", code == 0 ? "Redeemed" : ""}}.dump();
}

Leaderboard slice(const Leaderboard& entries, std::ptrdiff_t first, int count) {
    // Of 10 entries, 5 from index 8 on become the last 2, and a negative count becomes 0. `first`
    // must not exceed the number of entries, as the upper bound would then be below the lower. The
    // entries keep the positions they have in the full list.
    const std::ptrdiff_t length = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(entries) - first);
    return {entries.begin() + first, entries.begin() + first + length};
}

}  // namespace

// The token file lies beside the database: "backend.sqlite" gets "backend.sqlite.token".
// `invasions` and `coupons` hold references to `database`, so it has to outlive them.
LocalBackend::LocalBackend(const std::filesystem::path& file, Invasions::Regions invasionRegions)
    : database(file, schema), invasions(database, std::move(invasionRegions)),
      coupons(database, std::filesystem::absolute(file) += ".token") {
    route(PlayerFiles::baseAddress, [this](const HttpRequest& request) { return files.serve(request); });
    route(Coupons::baseAddress, [this](const HttpRequest& request) { return coupons.serve(request); });
}

LocalBackend::~LocalBackend() {
    // The handlers captured `this`, so empty ones must take their place before the object is gone.
    Http::route(PlayerFiles::baseAddress, {});
    Http::route(Coupons::baseAddress, {});
}

std::filesystem::path LocalBackend::defaultFile(const std::filesystem::path& dataDirectory) {
    // The suffix is joined as text, which makes a sibling of the data directory: "/data/game"
    // gives "/data/game-services/backend.sqlite".
    return std::filesystem::path(dataDirectory.string() + "-services") / "backend.sqlite";
}

// How every call is answered

void LocalBackend::route(const char* address, std::function<HttpResponse(const HttpRequest&)> serve) {
    // The operation is called by the HTTP method, so failNext("POST") makes the next POST fail,
    // whichever of the two services it is for. The fate is decided at once, without waiting for a
    // frame.
    Http::route(address, [this, serve = std::move(serve)](const HttpRequest& request) {
        HttpResponse response;
        const auto error = attempt(request.method, fateOf(request.method), [&] { response = serve(request); });
        // An error wins even if `serve` has filled in a response, as when the commit fails
        // afterwards.
        if (!error)
            return response;
        // Being offline looks like a missing network; the other errors look like a server that is
        // down.
        return error->code == ConnectionError ? HttpResponse::withoutNetwork(error->message)
                                              : HttpResponse::withStatus(503, " " + error->message);
    });
}

// Runs the work in a transaction unless the fate forbids it, and gives the error, or none on
// success. By the time an exception is caught here, the transaction has been rolled back.
std::optional<BackendError> LocalBackend::attempt(const std::string& operation, Fate fate,
                                                  const std::function<void()>& work) {
    if (fate == Fate::Offline)
        return BackendError{ConnectionError, "The backend cannot be reached.", operation};
    if (fate == Fate::Failed)
        return BackendError{ServiceUnavailable, "The backend was told to fail.", operation};
    try {
        database.transaction(work);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return BackendError{refusal.code, refusal.message(), operation};
    } catch (const Json::exception&) {
        // Has to stand before std::exception, which is its base class; otherwise a malformed
        // parameter would be reported as an outage.
        return BackendError{InvalidRequest, "The parameter is malformed.", operation};
    } catch (const std::exception& failure) {
        return BackendError{ServiceUnavailable, failure.what(), operation};
    }
}

template <class T, class Work>
void LocalBackend::answer(std::string operation, BackendReply<T> reply, Work work) {
    // Everything is captured by value, because the arguments of the original call are gone by the
    // time this runs.
    answerLater(operation, [=, this](Fate fate) {
        T result{};
        const auto error = attempt(operation, fate, [&] {
            // A call without a result has std::monostate as its T, and its `work` returns nothing
            // that could be assigned.
            if constexpr (std::is_same_v<T, std::monostate>)
                work();
            else
                result = work();
        });
        // The transaction has ended here, so a result means that the changes are committed, and
        // the callback may start further calls. One of the two callbacks is called, not both.
        error ? reply.onError(*error) : reply.onResult(result);
    });
}

// Adds the session to the other overload. `work` gets a reference to the stored session, so what
// it changes there, as Link() does, holds for later calls with the same ticket.
template <class T, class Work>
void LocalBackend::answer(std::string operation, const Caller& caller, BackendReply<T> reply, Work work) {
    answer(std::move(operation), std::move(reply), [this, ticket = caller.sessionTicket, work = std::move(work)] {
        // Looked up when the answer is due, not when the call is made. Sessions are not kept in
        // the database, so the player has to log in again after a restart.
        const auto session = sessions.find(ticket);
        if (session == sessions.end())
            throw Refusal(NotAuthenticated, "The caller is not logged in.");
        return work(session->second);
    });
}

// Accounts

void LocalBackend::Login(const LoginRequest& request, BackendReply<LoginResult> reply) {
    // There is no session yet, so this uses the overload without a caller.
    answer("Login", std::move(reply), [=, this] {
        if (request.TitleId != TitleId())
            throw Refusal(InvalidRequest, "The title is unknown.");
        const Identity& identity = request.identity;
        const std::string account = accounts.logIn(identity, request.CreateAccount);
        LoginResult result{account, {randomToken(), account, account, playerEntityType}};
        if (request.InfoRequestParameters)
            result.InfoResultPayload = infoFor(account, *request.InfoRequestParameters);
        // Comes last, so that a login refused further up leaves no session. The device is
        // remembered because Unlink() is given a kind but no credential.
        sessions[result.context.sessionTicket] = {account,
                                                  Accounts::isDevice(identity.kind) ? identity.credential : ""};
        return result;
    });
}

// Fills in what was asked for and leaves the rest at its defaults. It runs inside the login's
// transaction, so a Refusal from here fails the whole login, and an account created by it is
// rolled back.
InfoPayload LocalBackend::infoFor(const std::string& account, const InfoRequest& request) {
    InfoPayload info;
    if (request.GetUserAccountInfo)
        info.AccountInfo = accounts.info(account);
    if (request.GetUserReadOnlyData)
        info.UserReadOnlyData = accounts.readOnlyData(account, request.UserReadOnlyDataKeys);
    if (request.GetPlayerProfile)
        info.PlayerProfile = accounts.profile(account);
    return info;
}

void LocalBackend::Link(const Caller& caller, const Identity& identity, bool forceLink, BackendReply<> reply) {
    answer("Link", caller, std::move(reply), [=, this](Session& session) {
        accounts.link(session.account, identity, forceLink);
        // After the link, so that a refused one leaves the session as it was. From now on this is
        // the device that Unlink() removes.
        if (Accounts::isDevice(identity.kind))
            session.device = identity.credential;
    });
}

void LocalBackend::Unlink(const Caller& caller, IdentityKind kind, BackendReply<> reply) {
    answer("Unlink", caller, std::move(reply), [=, this](const Session& session) {
        // Of the devices, just the one this session knows is unlinked, and the account's others
        // stay. For other kinds, no credential means everything of that kind.
        accounts.unlink(session.account, kind, Accounts::isDevice(kind) ? std::optional(session.device) : std::nullopt);
    });
}

void LocalBackend::GetAccountInfo(const Caller& caller, const std::string& account,
                                  BackendReply<UserAccountInfo> reply) {
    answer("GetAccountInfo", caller, std::move(reply), [=, this](const Session& session) {
        requireOwn(session.account, account);
        return accounts.info(account);
    });
}

void LocalBackend::UpdateUserTitleDisplayName(const Caller& caller, const std::string& displayName,
                                              BackendReply<std::string> reply) {
    answer("UpdateUserTitleDisplayName", caller, std::move(reply), [=, this](const Session& session) {
        accounts.rename(session.account, displayName);
        // rename() stores the name unchanged or throws, so the requested name is the one in force.
        return displayName;
    });
}

// Files

void LocalBackend::GetFiles(const Caller& caller, const EntityKey& entity, BackendReply<FileList> reply) {
    answer("GetFiles", caller, std::move(reply), [=, this](const Session& session) {
        // The entity is merely checked; the files are looked up by the session's account.
        requireOwn(session.account, entity);
        FileList list;
        for (const auto& [name, address] : files.list(session.account))
            list.emplace(name, FileMetadata{address});
        return list;
    });
}

void LocalBackend::InitiateFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                       BackendReply<std::vector<UploadDetail>> reply) {
    answer("InitiateFileUploads", caller, std::move(reply), [=, this](const Session& session) {
        requireOwn(session.account, entity);
        std::vector<UploadDetail> uploads;
        // Each name gets its own address, in the order of the request. FinalizeFileUploads() or
        // AbortFileUploads() later refers to the uploads by the same names.
        for (const std::string& name : fileNames)
            uploads.push_back({name, files.initiate(session.account, name)});
        return uploads;
    });
}

void LocalBackend::AbortFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                    BackendReply<> reply) {
    answer("AbortFileUploads", caller, std::move(reply), [=, this](const Session& session) {
        requireOwn(session.account, entity);
        for (const std::string& name : fileNames)
            files.abort(session.account, name);
    });
}

void LocalBackend::FinalizeFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                                       BackendReply<> reply) {
    answer("FinalizeFileUploads", caller, std::move(reply), [=, this](const Session& session) {
        requireOwn(session.account, entity);
        // The names share one transaction: if one is refused, what was done in the database for
        // those before it is undone as well.
        for (const std::string& name : fileNames)
            files.finalize(session.account, name);
    });
}

// Data, time and scripts

void LocalBackend::GetTime(const Caller& caller, BackendReply<ZuEngine::DateTime> reply) {
    // The session is not used, but the caller must still be logged in.
    answer("GetTime", caller, std::move(reply), [](const Session&) { return ZuEngine::Clock::utcNow(); });
}

void LocalBackend::GetUserReadOnlyData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) {
    answer("GetUserReadOnlyData", caller, std::move(reply),
           [=, this](const Session& session) { return accounts.readOnlyData(session.account, keys); });
}

void LocalBackend::GetTitleData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) {
    answer("GetTitleData", caller, std::move(reply), [=, this](const Session&) {
        BackendData data;
        for (const std::string& key : keys) {
            // Keys that belong to no calendar are left out rather than refused. Asking for a
            // calendar whose event has ended begins the next one.
            if (const auto calendar = invasions.calendar(key))
                data.emplace(key, *calendar);
        }
        return data;
    });
}

// The scripts have a single revision, which every selection means.
void LocalBackend::ExecuteCloudScript(const Caller& caller, const CloudScriptRequest& request,
                                      BackendReply<ExecutionResult> reply) {
    answer("ExecuteCloudScript", caller, std::move(reply), [=, this](const Session& session) -> ExecutionResult {
        // An unknown script is still a successful call, with the error inside the result, unlike
        // an unknown function in runFunction(), which is refused.
        if (request.FunctionName != "redeemReferral")
            return {.Error = ScriptExecutionError{.Message = "There is no script " + request.FunctionName + "."}};
        // Text that is no JSON, or that lacks the code, throws here and reaches the caller as
        // InvalidRequest.
        const auto referrer = Json::parse(request.FunctionParameter).at("referralCode").get<std::string>();
        // A referral that is turned down is no BackendError either: an unknown code, for instance,
        // arrives as a result whose "errorCode" is 1.
        return {envelopeOf(accounts.redeemReferral(session.account, referrer))};
    });
}

void LocalBackend::ExecuteFunction(const Caller& caller, const CloudFunctionRequest& request,
                                   BackendReply<ExecutionResult> reply) {
    answer("ExecuteFunction", caller, std::move(reply), [=, this](const Session& session) {
        requireOwn(session.account, request.Entity);
        // Recorded in the same transaction as the function, so a function that throws takes its
        // event with it.
        if (request.GeneratePlayStreamEvent)
            record(session.account, {request.FunctionName, request.FunctionParameter});
        return ExecutionResult{runFunction(session.account, request)};
    });
}

std::string LocalBackend::runFunction(const std::string& account, const CloudFunctionRequest& request) {
    if (request.FunctionName == "generateDevelopmentInvasion")
        return invasions.generateDevelopmentInvasion();
    if (request.FunctionName != "submitInvasionScore")
        throw Refusal(CloudScriptNotFound, "There is no function " + request.FunctionName + ".");

    const Json submission = Json::parse(request.FunctionParameter);
    // The submission names an account of its own, which must be the caller's.
    requireOwn(account, submission.at("PlayFabId").get<std::string>());
    const Json& score = submission.at("score");
    // A number such as 12.5, or a text, becomes -1, which submitScore() refuses as out of range.
    invasions.submitScore(account, submission.at("StatisticName").get<std::string>(),
                          score.is_number_integer() ? score.get<std::int64_t>() : -1);
    // Gives back the score as it was sent, not the shifted value that the leaderboard holds.
    return Json{{"score", score}}.dump();
}

void LocalBackend::WriteTelemetryEvents(const Caller& caller, const std::vector<TelemetryEvent>& events,
                                        BackendReply<> reply) {
    answer("WriteTelemetryEvents", caller, std::move(reply), [=, this](const Session& session) {
        for (const TelemetryEvent& event : events)
            record(session.account, event);
    });
}

void LocalBackend::record(const std::string& account, const TelemetryEvent& event) {
    database.execute("INSERT INTO events (account, name, payload) VALUES (?, ?, ?)",
                     {account, event.Name, event.Payload});
    // Must directly follow the insert, whose id it reads. After id 1500, the ids up to 500 go and
    // 501 to 1500 stay, which is 1000 events.
    database.execute("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {eventsKept});
}

// Leaderboards

void LocalBackend::GetLeaderboard(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                                  BackendReply<Leaderboard> reply) {
    answer("GetLeaderboard", caller, std::move(reply),
           [=, this](const Session&) { return slice(invasions.leaderboard(statisticName), 0, maxResultsCount); });
}

void LocalBackend::GetLeaderboardAroundPlayer(const Caller& caller, const std::string& statisticName,
                                              int maxResultsCount, BackendReply<Leaderboard> reply) {
    answer("GetLeaderboardAroundPlayer", caller, std::move(reply), [=, this](const Session& session) {
        const Leaderboard entries = invasions.leaderboard(statisticName);
        // Found by id, since several players may be called "NoName". leaderboard() gives each
        // entry a profile, so it can be dereferenced.
        const auto own =
            std::ranges::find(entries, session.account, [](const auto& entry) { return entry.Profile->PlayerId; });
        // A player without a score has no surroundings to show and gets an empty list, not an
        // error.
        if (own == entries.end() || maxResultsCount < 1)
            return Leaderboard();
        // With 5 results around position 10, this starts at 8 and ends at 12, with the player in
        // the middle. An even count shows one more below than above. Near the top the window
        // starts at 0 and keeps its length; near the end it is cut short: at position 11 of 12
        // entries, it holds 9 to 11.
        return slice(entries, std::max(0, own->Position - (maxResultsCount - 1) / 2), maxResultsCount);
    });
}

}  // namespace Platform
