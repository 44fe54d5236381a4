#include "game/characters/accessories/AccessoryController.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/flow/battle/WorldAssets.h"
#include "game/persistence/save/ProfileData.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/progress/WorldRecords.h"
#include "game/world/tower/OrvaleController.h"
#include "platform/animation/skeleton/Skeleton.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/support/GameFixture.h"
#include "tests/platform/support/FreshScene.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/assets/AssetManager.h"

#include <gmock/gmock.h>

namespace Kestin::Orvale {
namespace {

/// The first world's tower, built from the shipped content as the battle start-up builds it, in a scene of its own
/// that goes with the test.
class TowerTest : public GameFixture {
protected:
    TowerTest() {
        openBundles();
        const Future<> ready = Futures::sequence(std::vector<Future<>>{
            AssetManager::instance().loadSceneAsync("battle", LoadSceneMode::Additive, AssetLoadOption::ForceLoadLocal),
            WorldAssets::loadAtlases("1").flatmap([] { return WorldAssets::fillPools("1"); })});
        for (int frames = 0; frames < 200 && !ready.isCompleted(); ++frames)
            frame();
        EXPECT_TRUE(ready.isSuccess());
        tower().initialize("1");
    }
    ~TowerTest() override {
        // As the battle's clean-up does: the floors and vehicles go back to their pools, which outlive the scene.
        tower().clear();
    }

    static OrvaleController& tower() { return OrvaleController::instance(); }
    static UserProfileController& worlds() { return UserProfileController::instance(); }
    static ElevatorRecordPtr warehouse() { return worlds().getElevatorRecord("1"); }
    static FloorRecordPtr floor(int row) { return worlds().getFloorRecord("1", row); }

    /// The warehouse, what the transporters reserved in it, and what they carry.
    static std::vector<std::string> bankSide() {
        const ElevatorRecordPtr record = warehouse();
        return {record->warehouseCurrentMoney.toString(), record->warehouseMoneyHold.toString(),
                record->warehouseMoneyTransporting.toString()};
    }

    Testing::FreshScene scene;
};

// The vehicles of a world that is taken down are gone with whatever they were doing; what they held must not go with
// them, nor come back twice.
TEST_F(TowerTest, ARebuiltWorldFindsTheMoneyOfItsOldTransportersInTheWarehouse) {
    worlds().updateElevatorRecord("1", [](ElevatorRecord& record) {
        record.warehouseCurrentMoney = 100;
        record.warehouseMoneyHold = 60;
        record.warehouseMoneyTransporting = 40;
        record.elevatorCurrentMoney = 30;
    });
    tower().clear();
    EXPECT_EQ(profile().Elevators.front()->warehouseCurrentMoney, 140) << "a save while nothing is built";
    tower().clear();
    tower().initialize("1");
    EXPECT_THAT(bankSide(), testing::ElementsAre("140", "0", "0"));
    EXPECT_EQ(warehouse()->elevatorCurrentMoney, 30) << "the cabin's load is still on board";
    EXPECT_EQ(profile().Elevators.front()->warehouseCurrentMoney, 140);
}

TEST_F(TowerTest, AFloorThatTheOldElevatorWasLoadingKeepsItsPileAndIsNoLongerBeingLoaded) {
    worlds().floorGenerateMoney("1", 1, 50);
    worlds().elevatorStartLoadingFloorMoney("1", 1);
    tower().clear();
    tower().initialize("1");
    EXPECT_EQ(floor(1)->currentMoney, 50);
    EXPECT_FALSE(floor(1)->loadingMoney);
    EXPECT_EQ(warehouse()->elevatorCurrentMoney, 0);
}

// A prestige removes the world's records before it takes the tower down: nothing is made up for them.
TEST_F(TowerTest, AWorldWithoutRecordsIsTakenDownWithoutNewOnes) {
    // The transporters are busy when the records go, so that there would be money to give back.
    worlds().updateElevatorRecord("1", [](ElevatorRecord& record) {
        record.warehouseCurrentMoney = 100;
        record.warehouseMoneyHold = 60;
        record.warehouseMoneyTransporting = 40;
    });
    worlds().clearWorlds({"1"});
    log.clear();
    tower().clear();
    EXPECT_FALSE(worlds().elevatorRecordMap()->ContainsKey("1"));
    EXPECT_THAT(log.exceptions(), testing::IsEmpty()) << "nor does the tower reach for the records that are gone";
}

// The bank and the lift show the one who works there, in the accessory of their slot: each has a look for each.
TEST_F(TowerTest, EachManagerIsShownInTheirOwnLooksUnderEveryAccessory) {
    const auto worn = [] {
        std::vector<std::string> skins;
        for (const Platform::Skeleton* figure : tower().sceneObject().getComponentsInChildren<Platform::Skeleton>())
            skins.push_back(figure->skin());
        return skins;
    };
    const auto hire = [](CharacterType type, const std::string& id) {
        grant("Character(" + toText(type) + "," + id + ")");
        for (const auto& [itemID, character] : *InventoryController::instance().getCharacterMap(type, false))
            if (character->info().id == id)
                return itemID;
        return ItemID{};
    };
    for (const BankManagerInfo* banker : BankManagerInfoManager::instance().allValues()) {
        worlds().setBankManager("1", hire(CharacterType::BankManager, banker->id));
        for (const std::string accessory : {"Bank_0", "Bank_1", "Bank_2", "Bank_3"}) {
            AccessoryController::instance().setActiveAccessory(AccessoryType::Bank, accessory);
            EXPECT_THAT(worn(), testing::Contains(banker->id + "_" + accessory));
        }
    }
    for (const ElevatorManagerInfo* keeper : ElevatorManagerInfoManager::instance().allValues()) {
        worlds().setElevatorManager("1", hire(CharacterType::ElevatorManager, keeper->id));
        for (const std::string accessory : {"Elevator_0", "Elevator_1", "Elevator_2", "Elevator_3"}) {
            AccessoryController::instance().setActiveAccessory(AccessoryType::Elevator, accessory);
            EXPECT_THAT(worn(), testing::Contains(keeper->id + "_" + accessory));
        }
    }
}

}  // namespace
}  // namespace Kestin::Orvale
