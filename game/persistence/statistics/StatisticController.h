#pragma once

#include "game/persistence/statistics/StatisticsRecord.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/core/Value.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Kestin::Orvale {

struct ProfileData;

/// Names a statistic and the type of its value.
template <class T>
struct StatisticKey {
    std::string name;
};

/// Keeps the player's long-lived counters and flags and the time played, and stamps each save.
class StatisticController {
public:
    static inline const StatisticKey<DateTime> INSTALL_TIME{"InstallTime"};
    static inline const StatisticKey<bool> GARDEN_UNLOCKED{"GardenUnlocked"};
    static inline const StatisticKey<bool> EXPEDITION_UNLOCKED{"ExpeditionUnlocked"};
    static inline const StatisticKey<bool> TV_FIRST_BOOST_UNLOCKED{"TvFirstBoostUnlocked"};
    static inline const StatisticKey<int> TOTAL_LOGIN_DAY{"TotalLoginDay"};
    static inline const StatisticKey<std::string> USERNAME{"UserName"};
    static inline const StatisticKey<DateTime> LAST_REWARD_BOUNTY_TICKET_TIMESTAMP{"LastRewardBountyTicketTimestamp"};
    static inline const StatisticKey<bool> BOUNTY_MISSION_UNLOCKED{"BountyMissionUnlocked"};
    static inline const StatisticKey<bool> RESEARCH_UNLOCKED{"ResearchUnlocked"};
    static inline const StatisticKey<int> ADVERTISEMENT_WATCHED{"AdvertisementWatched"};
    static inline const StatisticKey<bool> FB_FIRST_LINKED{"FBFirstLinked"};
    /// How much of the currency was ever spent.
    static StatisticKey<BigInteger> spent(CurrencyType currency);

    static StatisticController& instance();

    // Both count the day as a login day, if it is a new one.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile);

    /// By the `name` of the key.
    MapPtr<std::string, Value> statistics() const;

    /// An absent statistic reads as the zero of its type.
    template <class T>
    T getStatistic(const StatisticKey<T>& key) const {
        const Value value = find(key.name);
        return value.empty() ? T{} : value.as<T>();
    }

    /// Also saves the game.
    template <class T>
    void setStatistic(const StatisticKey<T>& key, std::type_identity_t<T> value) {
        store(key.name, std::move(value));
        requestSave();
    }

    /// Stores what `update` makes of the present value, without saving.
    template <class T, class Update>
    void updateStatisticAction(const StatisticKey<T>& key, Update update) {
        store(key.name, T(update(getStatistic(key))));
    }

    void addAdWatch();
    /// The summary of the progress that is played, dated when it was last saved.
    StatisticDisplay generateStat() const;
    /// A moment as the summary shows it, in the player's language and local time.
    static std::string displayedMoment(DateTime moment);

    TimeSpan totalActivePlayTime;

private:
    StatisticController();

    void reset();
    void updateTimeStamp();

    Value find(const std::string& name) const;
    void store(const std::string& name, Value value);
    static void requestSave();

    std::shared_ptr<MutableMap<std::string, Value>> _statistics;
    DateTime timestamp;  // of the last load or save
    DateTime savedAt;    // when the progress that is played was last saved, which its summary shows
    Registration loginReg;
};

}  // namespace Kestin::Orvale
