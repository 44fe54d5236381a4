#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

namespace InvasionProtocol {

/// The calendar of the present event.
struct GetInvasionResponse {
    std::vector<int> list;            // the invaded regions, the heavy invasions first
    std::int64_t eventStartDate = 0;  // milliseconds since 1970
    std::int64_t eventEndDate = 0;
    int invasionIndex = 0;  // a later event has a larger one
};
BOOST_DESCRIBE_STRUCT(GetInvasionResponse, (), (list, eventStartDate, eventEndDate, invasionIndex))

struct LeaderboardEntry {
    std::string displayName;
    int position = 0;  // from 0
    int score = 0;     // the wave
};

}  // namespace InvasionProtocol

/// What the invasion asks of the backend.
class IInvasionService {
public:
    virtual Future<InvasionProtocol::GetInvasionResponse> GetInvasionData() = 0;
    /// Gives the score that the backend has recorded, or 0 if its answer names none.
    virtual Future<std::uint8_t> SubmitScore(std::uint8_t score) = 0;
    /// The top entries, in order.
    virtual Future<std::vector<InvasionProtocol::LeaderboardEntry>> GetLeaderboardPopulations(int count) = 0;
    /// None if the player has no entry.
    virtual Future<std::optional<InvasionProtocol::LeaderboardEntry>> GetPlayerRanking() = 0;

protected:
    ~IInvasionService() = default;
};

namespace InvasionService {

/// The one that asks the game's backend.
IInvasionService& instance();

}  // namespace InvasionService

}  // namespace Kestin::Orvale
