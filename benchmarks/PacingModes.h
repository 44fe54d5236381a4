#pragma once

#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zuengine/foundation/time/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The pacing player's round of what lies beside the tower: the login calendar, the daily free roll, the missions,
// expeditions, bounties, research, the garden, boost items, instant cash, chests and skills. Every step goes through
// the controllers, as the screens call them; an ad is never watched.
namespace Kestin::Orvale {

/// Since the first visit began, as the pacing benchmark counts it.
std::string pacingGameTime();

/// What the player has opened on the world map. A mode once opened stays open.
struct OpenModes {
    bool expeditions = false;
    bool bounties = false;
    bool research = false;
};

class SideModes {
public:
    /// At the start of a visit, before the tower is seen to: what the day and the time away have brought.
    void arrive(const OpenModes& open, ZuEngine::DateTime nextVisit);
    /// Once a second while the player watches the tower.
    void watchSecond(const OpenModes& open, ZuEngine::DateTime nextVisit);
    /// Claims every main mission that is done.
    void claimMainMissions();

    /// `paybackSeconds` of watching the current world must earn back a garden room's price.
    void setPayback(int seconds) { paybackSeconds = seconds; }

    void report() const;

private:
    enum Mode {
        Login,
        DailyRoll,
        DailyMissions,
        MainMissions,
        Expeditions,
        Bounties,
        Research,
        Garden,
        Boosts,
        Skills
    };
    static constexpr int modeCount = 10;

    struct Tally {
        const char* name;
        std::optional<std::string> first;  // when the mode first paid or was first used
        int uses = 0;
        long long gems = 0;
        long long tickets = 0;
        long long souls = 0;
        long long oil = 0;  // of research
    };

    void used(Mode mode);
    void count(Mode mode, const std::vector<RewardPtr>& rewards);

    void claimLogin();
    void rollDaily();
    void claimDailyMissions();
    void runExpeditions(ZuEngine::DateTime nextVisit);
    void huntBounties();
    void study();
    void buildGarden();
    void openChests();
    void useInstantCash();
    void keepBoosted();
    void castSkills();

    int paybackSeconds = 1800;
    std::array<Tally, modeCount> tallies{{{"login rewards"},
                                          {"daily free roll"},
                                          {"daily missions"},
                                          {"main missions"},
                                          {"expeditions"},
                                          {"bounties"},
                                          {"research"},
                                          {"garden"},
                                          {"boost items"},
                                          {"skills"}}};
    std::array<int, 5> huntsWon{};  // by difficulty
    int chestsOpened = 0;
    int instantCashUsed = 0;
};

}  // namespace Kestin::Orvale
