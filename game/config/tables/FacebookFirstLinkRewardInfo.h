/*
 * Defines the reward row for linking an account, whose text cells are decoded together by
 * getRewards().
 */
#pragma once

#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// What the player gets, once, for linking a social account.
struct FacebookFirstLinkRewardInfo {
    std::uint8_t id = 0;
    std::vector<std::string> rewards;

    const std::vector<RewardPtr>& getRewards() const;

private:
    Decoded<std::vector<RewardPtr>> decodedRewards;
};
BOOST_DESCRIBE_STRUCT(FacebookFirstLinkRewardInfo, (), (id, rewards))

class FacebookFirstLinkRewardInfoManager
    : public ConfigInfoManager<FacebookFirstLinkRewardInfoManager, FacebookFirstLinkRewardInfo,
                               &FacebookFirstLinkRewardInfo::id> {
public:
    // Spares callers the `id` by taking whichever row getFirst() yields; further rows in the table
    // would have no effect through this call.
    const FacebookFirstLinkRewardInfo& getAny() const { return getFirst(); }
};

}  // namespace Kestin::Orvale
