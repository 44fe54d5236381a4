#pragma once

#include "game/config/ItemTypes.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zuengine/foundation/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>

// The statistics as a save holds them.
namespace Kestin::Orvale {

struct StatisticsRecord {
    std::map<CurrencyType, BigInteger> spentCash;
    DateTime installTime;
    bool gardenUnlocked = false;
    bool expeditionUnlocked = false;
    bool tvFirstBoostUnlocked = false;
    bool bountyMissionUnlocked = false;
    bool researchUnlocked = false;
    bool fbFirstLinked = false;
    TimeSpan totalActivePlayTime;
    int totalLoginDay = 0;
    std::optional<std::string> userName;  // read but never written: every login brings the name
    DateTime lastRewardBountyTicketTimeStamp;
    int totalAdWatched = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticsRecord, (),
                      (spentCash, installTime, gardenUnlocked, expeditionUnlocked, tvFirstBoostUnlocked,
                       bountyMissionUnlocked, researchUnlocked, fbFirstLinked, totalActivePlayTime, totalLoginDay,
                       userName, lastRewardBountyTicketTimeStamp, totalAdWatched))

/// A summary, ready to show, by which the player can tell two saves apart.
struct StatisticDisplay {
    std::string Soft0;
    std::string Soft1;
    std::string AgentCount;
    std::string Hard;
    std::string UnlockedWorldCount;
    std::string TimeStamp;
};
BOOST_DESCRIBE_STRUCT(StatisticDisplay, (), (Soft0, Soft1, AgentCount, Hard, UnlockedWorldCount, TimeStamp))

}  // namespace Kestin::Orvale
