#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/InfoManager.h"

namespace Kestin::Orvale {

/// How often an action may be used in a day.
struct DailyLimitInfo {
    DailyLimitType type{};
    int dailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(DailyLimitInfo, (), (type, dailyLimit))

class DailyLimitInfoManager : public ConfigInfoManager<DailyLimitInfoManager, DailyLimitInfo, &DailyLimitInfo::type> {
public:
    /// The limit with the bought bounty tickets added; read this, not `dailyLimit`. Throws KeyNotFoundException.
    int getBuffedDailyLimit(DailyLimitType type) const;
};

}  // namespace Kestin::Orvale
