/*
 * Holds the two tables behind an invasion: base values for each region, and for each wave the
 * factors to apply to them. A wave row carries a normal and a heavy set side by side.
 */
#pragma once

#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>

// The regions and the waves of the weekly invasion.
namespace Kestin::Orvale {

struct InvasionRegionInfo {
    int regionIndex = 0;
    LocalizationKey regionName;
    BigInteger monsterCount;
    BigInteger monsterBaseHealth;
    int maxAgent = 0;
};
BOOST_DESCRIBE_STRUCT(InvasionRegionInfo, (), (regionIndex, regionName, monsterCount, monsterBaseHealth, maxAgent))

class InvasionRegionInfoManager
    : public ConfigInfoManager<InvasionRegionInfoManager, InvasionRegionInfo, &InvasionRegionInfo::regionIndex> {};

/// The factors of one wave on a region's values.
struct InvasionMultiplierInfo {
    // The table's key, counted from 0: a score of 1 reads wave 0, and a score of 5 reads wave 4.
    int wave = 0;  // the score less 1
    // Defaults to 0, not 1, so a factor left unset would wipe out the count it multiplies.
    float monsterCountMultiplier = 0;
    // A whole number, unlike the float for the count, so health can only grow in whole multiples.
    BigInteger monsterHealthMultiplier;
    std::string normalReward;
    float heavyInvasionMonsterCountMultiplier = 0;
    BigInteger heavyInvasionMonsterHealthMultiplier;
    std::string heavyReward;
    std::string monsterModel;
};
BOOST_DESCRIBE_STRUCT(InvasionMultiplierInfo, (),
                      (wave, monsterCountMultiplier, monsterHealthMultiplier, normalReward,
                       heavyInvasionMonsterCountMultiplier, heavyInvasionMonsterHealthMultiplier, heavyReward,
                       monsterModel))

class InvasionMultiplierInfoManager
    : public ConfigInfoManager<InvasionMultiplierInfoManager, InvasionMultiplierInfo, &InvasionMultiplierInfo::wave> {};

}  // namespace Kestin::Orvale
