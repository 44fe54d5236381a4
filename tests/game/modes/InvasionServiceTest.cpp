/*
 * Exercises the invasion service's calls for calendar, score and leaderboard from login to decoded
 * answer, with no network backend involved. The fixture wraps a local backend with its own
 * database file in a forwarding class and installs that as the process's `IBackend`, so the
 * service under test reaches it without knowing. On the way through, the wrapper notes which title
 * data keys and statistics were asked for and passes each leaderboard through a replaceable
 * function. A test must log in first, and it waits for every answer by running frames until the
 * future completes.
 */
#include "game/modes/invasion/InvasionService.h"
#include "game/persistence/backend/PlayFabController.h"
#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "platform/local/backend/LocalBackend.h"
#include "platform/services/Service.h"
#include "tests/game/support/GameFixture.h"

#include <gmock/gmock.h>

#include <numeric>

// The invasion's calls against the backend that runs on this machine, which stands between them and a board whose
// values it can shape as another backend might.
namespace Kestin::Orvale {
namespace {

using namespace InvasionProtocol;
using testing::ElementsAre;
using testing::Field;

/// Hands every call to the local backend, and can replace the values and order of the leaderboards it answers.
class ShapingBackend final : public IBackend {
public:
    explicit ShapingBackend(std::shared_ptr<LocalBackend> local) : local(std::move(local)) {}

    // Looked up when an answer arrives, not when the call is made, so a test can replace it at any
    // time before the reply comes. The default leaves the board as the local backend gave it.
    std::function<Leaderboard(Leaderboard)> shape = [](Leaderboard board) { return board; };
    std::vector<std::string> asked;  // title data keys and statistic names

    std::string TitleId() const override { return local->TitleId(); }
    void Login(const LoginRequest& request, BackendReply<LoginResult> reply) override {
        local->Login(request, std::move(reply));
    }
    void Link(const Caller& caller, const Identity& identity, bool forceLink, BackendReply<> reply) override {
        local->Link(caller, identity, forceLink, std::move(reply));
    }
    void Unlink(const Caller& caller, IdentityKind kind, BackendReply<> reply) override {
        local->Unlink(caller, kind, std::move(reply));
    }
    void GetAccountInfo(const Caller& caller, const std::string& account,
                        BackendReply<UserAccountInfo> reply) override {
        local->GetAccountInfo(caller, account, std::move(reply));
    }
    void UpdateUserTitleDisplayName(const Caller& caller, const std::string& displayName,
                                    BackendReply<std::string> reply) override {
        local->UpdateUserTitleDisplayName(caller, displayName, std::move(reply));
    }
    void GetFiles(const Caller& caller, const EntityKey& entity, BackendReply<FileList> reply) override {
        local->GetFiles(caller, entity, std::move(reply));
    }
    void InitiateFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                             BackendReply<std::vector<UploadDetail>> reply) override {
        local->InitiateFileUploads(caller, entity, fileNames, std::move(reply));
    }
    void AbortFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                          BackendReply<> reply) override {
        local->AbortFileUploads(caller, entity, fileNames, std::move(reply));
    }
    void FinalizeFileUploads(const Caller& caller, const EntityKey& entity, const Names& fileNames,
                             BackendReply<> reply) override {
        local->FinalizeFileUploads(caller, entity, fileNames, std::move(reply));
    }
    void GetTime(const Caller& caller, BackendReply<DateTime> reply) override {
        local->GetTime(caller, std::move(reply));
    }
    void GetUserReadOnlyData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) override {
        local->GetUserReadOnlyData(caller, keys, std::move(reply));
    }
    void GetTitleData(const Caller& caller, const Names& keys, BackendReply<BackendData> reply) override {
        // Noted before the call is forwarded, so a key is on record even if the local backend
        // answers with an error.
        asked.insert(asked.end(), keys.begin(), keys.end());
        local->GetTitleData(caller, keys, std::move(reply));
    }
    void ExecuteCloudScript(const Caller& caller, const CloudScriptRequest& request,
                            BackendReply<ExecutionResult> reply) override {
        local->ExecuteCloudScript(caller, request, std::move(reply));
    }
    void ExecuteFunction(const Caller& caller, const CloudFunctionRequest& request,
                         BackendReply<ExecutionResult> reply) override {
        local->ExecuteFunction(caller, request, std::move(reply));
    }
    void WriteTelemetryEvents(const Caller& caller, const std::vector<TelemetryEvent>& events,
                              BackendReply<> reply) override {
        local->WriteTelemetryEvents(caller, events, std::move(reply));
    }
    void GetLeaderboard(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                        BackendReply<Leaderboard> reply) override {
        asked.push_back(statisticName);
        local->GetLeaderboard(caller, statisticName, maxResultsCount, shaped(std::move(reply)));
    }
    void GetLeaderboardAroundPlayer(const Caller& caller, const std::string& statisticName, int maxResultsCount,
                                    BackendReply<Leaderboard> reply) override {
        asked.push_back(statisticName);
        local->GetLeaderboardAroundPlayer(caller, statisticName, maxResultsCount, shaped(std::move(reply)));
    }

private:
    // Wraps only the success path, and errors go to the caller's own handler unchanged. The two
    // moves take different members of the reply, so neither empties what the other needs. The
    // lambda holds a plain `this`, so the wrapper has to outlive any leaderboard call that is
    // still pending.
    BackendReply<Leaderboard> shaped(BackendReply<Leaderboard> reply) const {
        return {[this, onResult = std::move(reply.onResult)](const Leaderboard& board) { onResult(shape(board)); },
                std::move(reply.onError)};
    }

    std::shared_ptr<LocalBackend> local;
};

class InvasionServiceTest : public GameFixture {
protected:
    InvasionServiceTest() {
        // The database lies in the fixture's data directory, and the function supplies the twelve
        // regions 0 to 11 as the local backend's region list. The calendar test expects 11 entries
        // to come back, so the two numbers differ on purpose in what is asserted.
        auto local = std::make_shared<LocalBackend>(dataDirectory.path() / "backend.sqlite", [] {
            std::vector<int> regions(12);
            std::iota(regions.begin(), regions.end(), 0);
            return regions;
        });
        // Kept in the member as well as in the service registry, because the tests set `shape` and
        // read `asked` on the same object that the service calls.
        backend = std::make_shared<ShapingBackend>(std::move(local));
        Service<IBackend>::install(backend);
    }

    /// Runs frames until the future has completed, and gives its value or throws its failure.
    template <class T>
    static T await(const Future<T>& future) {
        // The limit of 100 frames keeps a future that never completes from hanging the whole test
        // run.
        for (int frames = 0; !future.isCompleted() && frames < 100; ++frames)
            frame();
        // Rethrowing keeps the original exception, so an unexpected backend error fails the test
        // with its own type and message.
        if (future.isFailure())
            std::rethrow_exception(future.exception());
        return future.value();
    }

    // ASSERT_TRUE returns from the function it stands in, which therefore has to return void.
    static void logIn() { ASSERT_TRUE(await(PlayFabController::instance().initLogin())); }

    static IInvasionService& service() { return InvasionService::instance(); }

    std::shared_ptr<ShapingBackend> backend;
};

// Adds a parameter, the name of the service mode, to the same fixture, so each mode gets its own
// backend and login.
class ServiceModeTest : public InvasionServiceTest, public testing::WithParamInterface<const char*> {};

TEST_P(ServiceModeTest, TheCalendarAndTheBoardAreThoseOfTheServiceMode) {
    const std::string mode = GetParam();
    const auto settings = dataDirectory.path() / "settings.json";
    // For "Production" the file holds {"serviceMode": "Production"}. It has to be loaded before
    // the login and the first request, since every name asked for afterwards is checked for this
    // mode's prefix.
    Files::writeAtomically(settings, R"({"serviceMode": ")" + mode + R"("})");
    Settings::load(settings);
    logIn();

    const GetInvasionResponse calendar = await(service().GetInvasionData());
    EXPECT_EQ(calendar.list.size(), 11u);
    EXPECT_GT(calendar.invasionIndex, 0);
    EXPECT_LT(calendar.eventStartDate, calendar.eventEndDate);

    // These two checks need the state before any score is submitted: the player then has no rank,
    // which is an empty optional and not an error, and the board has no rows.
    EXPECT_EQ(await(service().GetPlayerRanking()), std::nullopt);
    EXPECT_TRUE(await(service().GetLeaderboardPopulations(100)).empty());
    // The answer repeats the submitted score, and the reads that follow must find the same 7 after
    // its way into the statistic and back.
    EXPECT_EQ(await(service().SubmitScore(7)), 7);
    EXPECT_THAT(await(service().GetLeaderboardPopulations(100)), ElementsAre(Field(&LeaderboardEntry::score, 7)));
    const std::optional<LeaderboardEntry> own = await(service().GetPlayerRanking());
    ASSERT_TRUE(own);
    // Positions count from 0, so the only player on the board is at 0.
    EXPECT_EQ(own->position, 0);
    EXPECT_EQ(own->score, 7);

    // A loop over an empty list would pass without checking anything, so the two checks after it
    // also make sure that the calendar key and the board's statistic were really asked for.
    for (const std::string& name : backend->asked)
        EXPECT_THAT(name, testing::StartsWith(mode + "_")) << name;
    EXPECT_THAT(backend->asked, testing::Contains(mode + "_WeeklyInvasionDetail"));
    EXPECT_THAT(backend->asked, testing::Contains(mode + "_InvasionLeaderBoard"));
}
INSTANTIATE_TEST_SUITE_P(BothModes, ServiceModeTest, testing::Values("Production", "Development"));

TEST_F(InvasionServiceTest, TheWaveIsReadFromItsBitsAndTheBoardComesInTheOrderOfItsPlaces) {
    logIn();
    // Puts one row on the board. Both shaping functions below use `front()` of the real answer,
    // which needs at least one entry.
    ASSERT_EQ(await(service().SubmitScore(1)), 1);
    // Builds the value unsigned and casts it at the end, because a value with bit 31 set becomes
    // negative as a signed statistic.
    const auto entry = [](std::string name, int position, std::uint32_t value) {
        return PlayerLeaderboardEntry{std::move(name), position, static_cast<int>(value), std::nullopt};
    };
    // The wave sits in the bits from 23 up, without bit 31. So 5u << 23 with all lower bits set
    // reads as 5, (1u << 23) - 1 as 0, and the value with bit 31, 9u << 23 and 12345 as 9. The
    // rows are handed over out of order, with two pairs sharing a position. The function refers to
    // the local `entry`, so it must not run after this test has ended.
    backend->shape = [&](const Leaderboard& board) {
        return Leaderboard{entry("low bits", 2, 5u << 23 | 0x7FFFFF), entry("small", 0, (1u << 23) - 1),
                           entry("top bit", 1, 1u << 31 | 9u << 23 | 12345), entry("tied", 1, 3u << 23), board.front()};
    };

    const std::vector<LeaderboardEntry> top = await(service().GetLeaderboardPopulations(100));
    std::vector<std::pair<std::string, int>> read;
    for (const LeaderboardEntry& each : top)
        read.emplace_back(each.displayName, each.score);
    // Rows with equal positions keep the order in which they arrived: "small" precedes the
    // player's own row, and "top bit" precedes "tied", although its wave is the higher one. The
    // test does not fix the player's display name, so that name is compared with itself and only
    // the score 1 counts.
    EXPECT_THAT(read, ElementsAre(testing::Pair("small", 0), testing::Pair(top[1].displayName, 1),
                                  testing::Pair("top bit", 9), testing::Pair("tied", 3), testing::Pair("low bits", 5)));

    // The player's own entry is the first of the answer, decoded the same way.
    backend->shape = [&](const Leaderboard& board) {
        // The answer is constant, so the change is made in a copy. Only the value of the first row
        // differs, and 4u << 23 must come out as 4 despite bit 31 and the low bits 77.
        Leaderboard around = board;
        around.front().StatValue = static_cast<int>(1u << 31 | 4u << 23 | 77);
        return around;
    };
    EXPECT_EQ(await(service().GetPlayerRanking())->score, 4);
}

}  // namespace
}  // namespace Kestin::Orvale
