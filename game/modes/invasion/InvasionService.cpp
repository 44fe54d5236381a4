/*
 * Connects the invasion to PlayFab: the calendar comes from the title data, scores go out through
 * a cloud function, and ranks are read from a leaderboard. Each request turns the raw answer into
 * the protocol's types, and trouble found in an answer becomes an exception inside tryMap, so the
 * caller sees a failed future.
 */
#include "game/modes/invasion/InvasionService.h"

#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/backend/ServiceEndpoint.h"
#include "zustage/services/web/json/JsonProtocol.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

using namespace InvasionProtocol;

constexpr const char* submitScoreFunctionName = "submitInvasionScore";
constexpr int scoreShift = 23;  // the bits beneath belong to the backend

// The members are described for the serializer, so their names are part of the request that the
// cloud function reads.
struct SubmitScoreRequest {
    std::string PlayFabId;
    std::string StatisticName;
    int score;
};
BOOST_DESCRIBE_STRUCT(SubmitScoreRequest, (), (PlayFabId, StatisticName, score))

std::string invasionDetailID() {
    // The service mode in front gives each mode a calendar of its own, as it does for the
    // leaderboard.
    return toText(ServiceEndpoint::serviceMode()) + "_WeeklyInvasionDetail";
}

std::string leaderboardID() {
    return toText(ServiceEndpoint::serviceMode()) + "_InvasionLeaderBoard";
}

LeaderboardEntry decode(const PlayerLeaderboardEntry& entry) {
    // The wave sits in the eight bits above the shift: 58,720,261 is 7 * 2^23 + 5 and gives wave
    // 7.
    return {entry.DisplayName, entry.Position, (entry.StatValue >> scoreShift) & 0xFF};
}

class BackendInvasionService final : public IInvasionService {
public:
    Future<GetInvasionResponse> GetInvasionData() override {
        // Captured by value below, because the answer arrives after this function has returned.
        const std::string key = invasionDetailID();
        return PlayFabController::instance().getTitleData({key}).tryMap([key](const BackendData& data) {
            if (!data.contains(key))
                throw KeyNotFoundException("The title data has no " + key + ".");
            return JsonProtocol::toObject<GetInvasionResponse>(JsonProtocol::Deserialize(data.at(key)));
        });
    }

    Future<std::uint8_t> SubmitScore(std::uint8_t score) override {
        PlayFabController& backend = PlayFabController::instance();
        // The score is sent plain, not shifted as in the leaderboard's values.
        const SubmitScoreRequest request{backend.accountID(), leaderboardID(), score};
        return backend.executeCloudFunction(submitScoreFunctionName, JsonProtocol::Serialize(request))
            .tryMap([](const ExecutionResult& answer) {
                // The call itself can succeed although the function has failed, so its own error
                // is checked first.
                if (answer.Error)
                    throw Exception(answer.Error->Message);
                const int recorded = JsonProtocol::getInt(JsonProtocol::Deserialize(answer.FunctionResult), "score");
                // A plain cast would turn 256 into 0 unnoticed.
                if (!std::in_range<std::uint8_t>(recorded))
                    throw OverflowException();
                return static_cast<std::uint8_t>(recorded);
            });
    }

    Future<std::vector<LeaderboardEntry>> GetLeaderboardPopulations(int count) override {
        return PlayFabController::instance().getLeaderboard(leaderboardID(), count).map([](const Leaderboard& answer) {
            std::vector<LeaderboardEntry> entries;
            std::ranges::transform(answer, std::back_inserter(entries), decode);
            // Sorted here, so callers need not rely on the order of the answer.
            std::ranges::stable_sort(entries, {}, &LeaderboardEntry::position);
            return entries;
        });
    }

    Future<std::optional<LeaderboardEntry>> GetPlayerRanking() override {
        return PlayFabController::instance()
            .getPlayerRanking(leaderboardID())
            .map([](const std::optional<Leaderboard>& answer) {
                // The player's own entry is expected in front; no answer means no rank, which the
                // controller shows as -1.
                return answer ? std::optional(decode(answer->front())) : std::nullopt;
            });
    }
};

}  // namespace

IInvasionService& InvasionService::instance() {
    static BackendInvasionService service;
    return service;
}

}  // namespace Kestin::Orvale
