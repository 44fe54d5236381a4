/*
 * Keeps one event per calendar and one score per account and leaderboard. presentEvent() is the
 * core: it returns the stored event while that lasts, and otherwise works out the next one from
 * the date and lets publish() draw its regions and store it. Reading a calendar can therefore
 * write to the database, so it needs a transaction as the other methods do.
 */
#include "platform/local/backend/Invasions.h"

#include "platform/local/backend/Refusal.h"
#include "zuengine/foundation/time/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace Platform {
namespace {

constexpr std::int64_t minute = 60'000;
constexpr std::int64_t day = 24 * 60 * minute;
constexpr std::int64_t week = 7 * day;
// The first day of 1970 was a Thursday, so the first Monday came four days later.
constexpr std::int64_t firstMonday = 4 * day;

constexpr std::size_t regionsPerEvent = 11;
constexpr int scoreShift = 23;
// The highest score shifted by 23 is 2139095040, which still fits the 32-bit int that
// leaderboard() converts to; 256 would not.
constexpr int highestScore = 255;

bool isOfAServiceMode(const std::string& name, const std::string& suffix) {
    return name == "Production" + suffix || name == "Development" + suffix;
}

std::int64_t now() {
    return ZuEngine::Clock::utcNow().toUnixMilliseconds();
}

/// Goes by the event's index alone, and leaves the game's own chance undisturbed.
std::vector<int> drawRegions(std::vector<int> left, std::int64_t eventIndex) {
    // The standard fixes this generator's sequence, so the same index and the same list of regions
    // give the same draw on every platform.
    std::mt19937_64 chance(eventIndex);
    std::vector<int> drawn;
    while (drawn.size() < regionsPerEvent && !left.empty()) {
        const auto chosen = left.begin() + static_cast<std::ptrdiff_t>(chance() % left.size());
        // Has to come before the erase, which invalidates the iterator. Taking a region out keeps
        // it from being drawn twice; with fewer than eleven, all are drawn.
        drawn.push_back(*chosen);
        left.erase(chosen);
    }
    return drawn;
}

}  // namespace

std::optional<std::string> Invasions::calendar(const std::string& key) {
    if (!isOfAServiceMode(key, "_WeeklyInvasionDetail"))
        return std::nullopt;
    return presentEvent(key).json;
}

Invasions::Event Invasions::presentEvent(const std::string& key) {
    // Without a row this stays all zero: an event that ended in 1970, so the first one is made
    // below.
    Event last;
    if (const auto row = database.first("SELECT number, starts, ends, json FROM invasions WHERE calendar = ?", {key}))
        last = {row->integer(0), row->integer(1), row->integer(2), row->text(3)};
    if (now() < last.end)
        return last;

    // Counting from the date keeps the index above any that a save remembers, even if this file is new.
    const std::int64_t weekNumber = (now() - firstMonday) / week;
    // Twelve days after the start of 1970, the week number is (12 - 4) / 7 = 1 and the Monday is
    // day 4 + 7 = 11, so the event ends on day 18.
    const std::int64_t monday = firstMonday + weekNumber * week;
    // Events made by generateDevelopmentInvasion() can run ahead of the date. The two maxima keep
    // the index rising and the start from lying before the end of the last event.
    return publish(key, {std::max(weekNumber, last.index + 1), std::max(monday, last.end), monday + week});
}

std::string Invasions::generateDevelopmentInvasion() {
    const std::string key = "Development_WeeklyInvasionDetail";
    const Event last = presentEvent(key);
    // The new event starts now and ends a minute after the one it replaces: after three calls in
    // one week, the end is Monday at 00:03. The next weekly event then starts at that time.
    return publish(key, {last.index + 1, now(), last.end + minute}).json;
}

Invasions::Event Invasions::publish(const std::string& key, Event event) {
    event.json = nlohmann::json{{"list", drawRegions(regions(), event.index)},
                                {"eventStartDate", event.start},
                                {"eventEndDate", event.end},
                                {"invasionIndex", event.index}}
                     .dump();
    database.execute("INSERT OR REPLACE INTO invasions (calendar, number, starts, ends, json) VALUES (?, ?, ?, ?, ?)",
                     {key, event.index, event.start, event.end, event.json});
    return event;
}

void Invasions::submitScore(const std::string& account, const std::string& statistic, std::int64_t score) {
    // The range is checked before the shift. LocalBackend passes -1 for a score that is no
    // integer, which ends here too.
    if (!isOfAServiceMode(statistic, "_InvasionLeaderBoard") || score < 0 || score > highestScore)
        throw Refusal(BackendErrorCode::InvalidRequest, "That is no invasion score.");
    const std::int64_t value = score << scoreShift;
    // A score that has not changed keeps its row, and with that its place among equals.
    database.execute("DELETE FROM scores WHERE statistic = ? AND account = ? AND value != ?",
                     {statistic, account, value});
    // If the score changed, its old row is gone and this one gets a later id, behind equals. If
    // not, the unique pair of statistic and account makes this do nothing. A lower score replaces
    // a higher one as well.
    database.execute("INSERT OR IGNORE INTO scores (statistic, account, value) VALUES (?, ?, ?)",
                     {statistic, account, value});
}

Leaderboard Invasions::leaderboard(const std::string& statistic) {
    Leaderboard entries;
    for (const auto& row :
         database.query("SELECT account, name, value FROM scores JOIN accounts ON accounts.id = account "
                        "WHERE statistic = ? ORDER BY value DESC, scores.id",
                        {statistic})) {
        // Positions count from 0, and equal scores still get different ones.
        entries.push_back({.DisplayName = row.text(1),
                           .Position = static_cast<int>(entries.size()),
                           .StatValue = static_cast<int>(row.integer(2)),
                           .Profile = BackendProfile{row.text(0), row.text(1)}});
    }
    return entries;
}

}  // namespace Platform
