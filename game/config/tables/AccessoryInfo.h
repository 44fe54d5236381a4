#pragma once

#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "game/config/core/InfoManager.h"
#include "zuengine/foundation/containers/LocalizationKey.h"

#include <string>
#include <vector>

// The accessories, their levels and the chests that they come in.
namespace Kestin::Orvale {

struct AccessoryInfo {
    std::string id;
    LocalizationKey name;
    LocalizationKey descriptionFormat;
    int tier = 0;  // the key of its AccessoryLevelInfo
    AccessoryType type{};
    std::string iconPath;  // may be empty
    std::string skin;
};
BOOST_DESCRIBE_STRUCT(AccessoryInfo, (), (id, name, descriptionFormat, tier, type, iconPath, skin))

class AccessoryInfoManager : public ConfigInfoManager<AccessoryInfoManager, AccessoryInfo, &AccessoryInfo::id> {};

struct AccessoryInfoRow {
    int level = 0;
    float multiplier = 0;
    int levelUpAmount = 0;  // duplicates needed for the next level
};
BOOST_DESCRIBE_STRUCT(AccessoryInfoRow, (), (level, multiplier, levelUpAmount))

struct AccessoryLevelInfo {
    int tier = 0;
    std::vector<AccessoryInfoRow> list;  // element n is level n + 1
};
BOOST_DESCRIBE_STRUCT(AccessoryLevelInfo, (), (tier, list))

class AccessoryLevelInfoManager
    : public ConfigInfoManager<AccessoryLevelInfoManager, AccessoryLevelInfo, &AccessoryLevelInfo::tier> {};

struct ChestInfo {
    ChestTier tier{};
    std::string reward;

    const GachaRewardPtr& getReward() const;

private:
    Decoded<GachaRewardPtr> decodedReward;
};
BOOST_DESCRIBE_STRUCT(ChestInfo, (), (tier, reward))

class ChestInfoManager : public ConfigInfoManager<ChestInfoManager, ChestInfo, &ChestInfo::tier> {};

}  // namespace Kestin::Orvale
