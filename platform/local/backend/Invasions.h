#pragma once

#include "platform/local/backend/Database.h"
#include "platform/services/backend/BackendMessages.h"

namespace Platform {

/// The local backend's side of the weekly invasion: a calendar and a leaderboard for each service mode. What cannot be
/// done throws a Refusal.
class Invasions {
public:
    /// The indices of all regions that can be invaded. It is asked whenever an event begins.
    using Regions = std::function<std::vector<int>()>;

    Invasions(Database& database, Regions regions) : database(database), regions(std::move(regions)) {}

    /// The present event as JSON; none if the key is no calendar's. An event ends on Monday at 00:00 UTC.
    std::optional<std::string> calendar(const std::string& key);
    /// Replaces the event of the development calendar by a new one at once, and gives that.
    std::string generateDevelopmentInvasion();

    void submitScore(const std::string& account, const std::string& statistic, std::int64_t score);
    /// Of equal scores, the one that was reached first ranks higher.
    Leaderboard leaderboard(const std::string& statistic);

private:
    struct Event {
        std::int64_t index = 0;
        std::int64_t start = 0, end = 0;  // milliseconds since 1970
        std::string json;
    };

    Event presentEvent(const std::string& key);
    Event publish(const std::string& key, Event event);

    Database& database;
    Regions regions;
};

}  // namespace Platform
