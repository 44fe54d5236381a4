#pragma once

#include "game/config/tables/AccessoryInfo.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/BountyMissionInfo.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/config/tables/DailyLimitInfo.h"
#include "game/config/tables/DailyRewardInfo.h"
#include "game/config/tables/ExpeditionInfo.h"
#include "game/config/tables/FacebookFirstLinkRewardInfo.h"
#include "game/config/tables/FloorInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/config/tables/GardenInfo.h"
#include "game/config/tables/HelpInfo.h"
#include "game/config/tables/InvasionInfo.h"
#include "game/config/tables/MissionInfo.h"
#include "game/config/tables/PackageInfo.h"
#include "game/config/tables/PrestigeInfo.h"
#include "game/config/tables/ProductInfo.h"
#include "game/config/tables/ResearchInfo.h"
#include "game/config/tables/UpgradeLevelInfo.h"
#include "game/config/tables/WorldInfo.h"
#include "game/config/text/LocalizationInfo.h"

// Every table at once, for the loader, the packer and tests. The game's rules include only the ones that they read.
namespace Kestin::Orvale {

/// Applies a macro to each table's class, in the order of loading.
// clang-format off
#define FOR_EACH_TABLE(APPLY) \
    APPLY(BankLevelInfoManager) \
    APPLY(BankManagerInfoManager) \
    APPLY(ElevatorLevelInfoManager) \
    APPLY(ElevatorManagerInfoManager) \
    APPLY(EnemyLevelInfoManager) \
    APPLY(EnemyInfoManager) \
    APPLY(FloorInfoManager) \
    APPLY(AgentInfoManager) \
    APPLY(AgentLevelInfoManager) \
    APPLY(AgentTalentInfoManager) \
    APPLY(WorldInfoManager) \
    APPLY(GachaPoolInfoManager) \
    APPLY(GachaInfoManager) \
    APPLY(GachaGroupInfoManager) \
    APPLY(IapCatalogManager) \
    APPLY(ProductInfoManager) \
    APPLY(ProductDisplayinfoManager) \
    APPLY(SubscriptionInfoManager) \
    APPLY(DailyRewardInfoManager) \
    APPLY(PrestigeInfoManager) \
    APPLY(GardenInfoManager) \
    APPLY(AccessoryInfoManager) \
    APPLY(AccessoryLevelInfoManager) \
    APPLY(LocalizationInfoManager) \
    APPLY(ChestInfoManager) \
    APPLY(ExpeditionInfoManager) \
    APPLY(HelpInfoManager) \
    APPLY(PackageInfoManager) \
    APPLY(AgentPriceInfoManager) \
    APPLY(AchievementInfoManager) \
    APPLY(MainMissionInfoManager) \
    APPLY(DailyMissionInfoManager) \
    APPLY(DailyLimitInfoManager) \
    APPLY(BountyMissionInfoManager) \
    APPLY(RarityDpsInfoManager) \
    APPLY(ResearchInfoManager) \
    APPLY(ResearchPackageInfoManager) \
    APPLY(FacebookFirstLinkRewardInfoManager) \
    APPLY(WorldFloorMultiplierInfoManager) \
    APPLY(InvasionRegionInfoManager) \
    APPLY(InvasionMultiplierInfoManager)
// clang-format on

}  // namespace Kestin::Orvale
