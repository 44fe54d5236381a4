/*
 * Describes expeditions by tier, each with a base duration and two weighted lists, one of extra
 * times and one of rewards. Durations and rewards are loaded as text and decoded through the
 * getters. The chances stand apart from that: onLoadComplete() belongs to the load, and has to
 * have run before any probability() is read.
 */
#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <cstdint>
#include <string>
#include <vector>

// The tiers of expeditions. Every `probability_` is worked out from the ratios of its list after loading.
namespace Kestin::Orvale {

// Counting starts at 1, so Uncommon is 2 and Rare is 3, and a zeroed value names no tier.
enum class ExpeditionTier : std::uint8_t { Common = 1, Uncommon, Rare };
BOOST_DESCRIBE_ENUM(ExpeditionTier, Common, Uncommon, Rare)
bool isWrittenByName(ExpeditionTier);

struct ExpeditionDurationVariation {
    std::string time;  // added to the base duration
    int ratio = 0;
    // Stays 0 until the ratios have been worked out.
    double probability_ = 0;

    /// Seconds.
    int getTime() const;
    double probability() const { return probability_; }

private:
    Decoded<int> decodedTime;
};
BOOST_DESCRIBE_STRUCT(ExpeditionDurationVariation, (), (time, ratio, probability_))

struct ExpeditionRewardVariation {
    std::string reward;
    int ratio = 0;
    double probability_ = 0;

    const RewardPtr& getReward() const;
    double probability() const { return probability_; }

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(ExpeditionRewardVariation, (), (reward, ratio, probability_))

struct ExpeditionInfo {
    // Set by name because `{}` would give 0, which is not a tier.
    ExpeditionTier tier = ExpeditionTier::Common;
    int ratio = 0;
    double probability_ = 0;
    std::string baseDuration;
    int baseRewardCount = 0;
    std::string bgSpriteName;
    std::string fgSpriteName;
    std::vector<ExpeditionDurationVariation> durationVariation;
    std::vector<ExpeditionRewardVariation> rewardVariation;

    /// Seconds.
    int getBaseDuration() const;
    double probability() const { return probability_; }

private:
    // Caches the seconds parsed from `baseDuration`, without any variation added.
    Decoded<int> decodedBaseDuration;
};
BOOST_DESCRIBE_STRUCT(ExpeditionInfo, (),
                      (tier, ratio, probability_, baseDuration, baseRewardCount, bgSpriteName, fgSpriteName,
                       durationVariation, rewardVariation))

class ExpeditionInfoManager : public ConfigInfoManager<ExpeditionInfoManager, ExpeditionInfo, &ExpeditionInfo::tier> {
public:
    void onLoadComplete();
};

}  // namespace Kestin::Orvale
