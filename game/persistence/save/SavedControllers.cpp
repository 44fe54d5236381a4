#include "game/persistence/save/SavedControllers.h"

#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/GalleryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/expeditions/ExpeditionController.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/progression/achievements/AchievementController.h"
#include "game/progression/boosts/BoostController.h"
#include "game/progression/daily/DailyLimitController.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/garden/GardenController.h"
#include "game/progression/missions/DailyMissionController.h"
#include "game/progression/missions/MainMissionController.h"
#include "game/progression/prestige/PrestigeController.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/tv/MiscDataController.h"
#include "game/progression/tv/TVDropController.h"
#include "game/shop/packages/PackageController.h"
#include "game/shop/products/ShopController.h"
#include "game/world/idle/IdleCashController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/stats/AdjustedLevelInfo.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/time/SynchronizedTime.h"

namespace Kestin::Orvale::SavedControllers {

void save(ProfileData& profile) {
    NotifyController::instance().save(profile);
    UserProfileController::instance().save(profile);
    StatisticController::instance().save(profile);
    ShopController::instance().save(profile);
    GachaController::instance().save(profile);
    InventoryController::instance().save(profile);
    BoostController::instance().save(profile);
    GalleryController::instance().save(profile);
    AccessoryController::instance().save(profile);
    ExpeditionController::instance().save(profile);
    MiscDataController::instance().save(profile);
    PackageController::instance().save(profile);
    DailyLimitController::instance().save(profile);
    AchievementController::instance().save(profile);
    MainMissionController::instance().save(profile);
    DailyRewardController::instance().save(profile);
    DailyMissionController::instance().save(profile);
    PrestigeController::instance().save(profile);
    GardenController::instance().save(profile);
    BountyMissionController::instance().save(profile);
    InvasionController::instance().save(profile);
    ResearchController::instance().save(profile);
}

void initialize(const ProfileData& profile) {
    // Each may read, or begin to watch, those before it. What they restore on the clock comes after all of them, also
    // where the clock is there before the load, as after a reset or when the cloud's copy is taken: so each watcher,
    // the dots last of all, hears it as it hears a clock that comes later.
    SynchronizedTime::holdOnceActions([&] {
        ShopController::instance().initialize(profile);
        PackageController::instance().initialize(profile);
        InventoryController::instance().initialize(profile);
        UserProfileController::instance().initialize(profile);
        BoostController::instance().initialize(profile);
        StatisticController::instance().initialize(profile);
        GachaController::instance().initialize(profile);
        GalleryController::instance().initialize(profile);
        AccessoryController::instance().initialize(profile);
        ExpeditionController::instance().initialize(profile);
        MiscDataController::instance().initialize(profile);
        DailyLimitController::instance().initialize(profile);
        DailyRewardController::instance().initialize(profile);
        BountyMissionController::instance().initialize(profile);
        InvasionController::instance().initialize(profile);
        PrestigeController::instance().initialize(profile);
        GardenController::instance().initialize(profile);
        DailyMissionController::instance().initialize(profile);
        AchievementController::instance().initialize(profile);
        MainMissionController::instance().initialize(profile);
        ResearchController::instance().initialize(profile);
        NotifyController::instance().initialize(profile);
    });

    // What has been worked out so far used some of the former profile's multipliers.
    AdjustedFloorInfo::clear();
    AdjustedAgentLevelInfo::clear();
    AdjustedBankLevelInfo::clear();
    AdjustedElevatorLevelInfo::clear();
    UserProfileController::instance().initializeMap(profile.CurrentMap);
    // The summary of this progress, which a save and the choice of progress show before the tower is built, reads the
    // rates: all of them, not those that something has asked for by then.
    IdleCashController::instance().CalculateAllIdleCash();

    Logging::log("Data Loaded. Start Init");
    TVDropController::instance().initialize();
}

}  // namespace Kestin::Orvale::SavedControllers
