#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"

#include <string>
#include <vector>

// The calendars of login rewards.
namespace Kestin::Orvale {

struct ProductInfo;

struct DailyRewardItemInfo {
    int day = 0;
    std::string reward;

    const RewardPtr& getReward() const;

private:
    Decoded<RewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(DailyRewardItemInfo, (), (day, reward))

struct DailyRewardInfo {
    DailyRewardType type{};
    std::vector<DailyRewardItemInfo> list;
    std::string productId;  // what unlocks the calendar

    bool free() const { return productId.empty(); }
    /// Null if the id is empty or names no product.
    const ProductInfo* getProductInfo() const;
};
BOOST_DESCRIBE_STRUCT(DailyRewardInfo, (), (type, list, productId))

class DailyRewardInfoManager
    : public ConfigInfoManager<DailyRewardInfoManager, DailyRewardInfo, &DailyRewardInfo::type> {};

}  // namespace Kestin::Orvale
