#pragma once

#include "game/characters/skills/SkillModifiers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "zustage/services/assets/pools/Recyclable.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

class BankController;
class FloorController;
class StageController;
class WarehouseController;

/// The root of the battle scene. It builds one world's tower from the template pools, tells the parts of the tower
/// about one another, and takes it all down again. Floors are numbered from 1, at the top.
class OrvaleController final : public Component, public ISkillModifierSource {
public:
    /// Throws NullReferenceException until the battle scene is loaded.
    static OrvaleController& instance();
    static OrvaleController* tryGetInstance();

    /// The pools of the world's templates must be loaded, and no other world built.
    void initialize(const std::string& mapID);
    void clear();
    /// The world that is built, or was last.
    const std::string& mapID() const { return mapID_; }

    void SetMainCamera(bool active);
    /// Whether the tower's buttons take taps. Off, they are not offered, while a screen that cannot answer them comes.
    void setTakesInput(bool takesInput);

    // Floors

    int getTotalFloorNum() const { return static_cast<int>(floorCtrlList.size()); }
    /// Null if there is no such floor.
    FloorController* getFloorController(int floor) const;
    // These two throw ArgumentOutOfRangeException if there is none.
    Vector3 getFloorTransformPos(int floor) const;
    Vector3 getElevatorStopPos(int floor) const;

    // In world units
    float floorHeight() const { return floorHeight_; }
    float enemySpacing() const { return enemySpacing_; }

    // The skills that are running; null for what is not built

    ModifierMapPtr getFloorModifier(int floor) const override;
    ModifierMapPtr warehouseModifierMap() const;
    ModifierMapPtr bankModifierMap() const;

    // The drill marks the bottom of the shaft, under the lowest unlocked floor.

    void updateElevatorFrame(int totalUnlockedFloorNum);
    void updateDrillPos(const FloorController& floor);
    void updateDrillPos(float posY);

    // Short-lived effects, which go when the world does

    void addPoolableObject(Handle<IRecyclable> poolableObject);
    void removePoolableObject(const Handle<IRecyclable>& poolableObject);
    void forceRecyclePoolableObjects();
    int poolableObjectCount() const { return static_cast<int>(poolableObjectList.size()); }

private:
    void onCreate() override;
    void onDestroy() override;

    ModifierMapPtr getBankModifier() const override { return bankModifierMap(); }
    ModifierMapPtr getElevatorModifier() const override { return warehouseModifierMap(); }

    void createNewFloor(int floorIdx, Vector3 floorInitPos, const std::string& floorPath);
    FloorController& floorAt(int floor) const;

    Handle<StageController> stageController;
    Handle<Transform> warehouseSpawnPoint;
    Handle<Transform> bankSpawnPoint;
    Handle<SceneObject> mainCam;
    Handle<Transform> floorSpawnStartPoint;
    float floorHeight_ = 5;
    float enemySpacing_ = 0.5f;
    Handle<SpriteRenderer> drill;
    float drillPosYOffset = 0;
    float bottomFloorYOffset = 0;
    Handle<Transform> btmFloorTransform;

    std::string mapID_;
    Handle<WarehouseController> warehouseController;
    Handle<BankController> bankController;
    std::vector<Handle<FloorController>> floorCtrlList;
    std::vector<Handle<IRecyclable>> poolableObjectList;

    DESCRIBE_FIELDS(OrvaleController, (Component), stageController, warehouseSpawnPoint, bankSpawnPoint, mainCam,
                    floorSpawnStartPoint, floorHeight_, enemySpacing_, drill, drillPosYOffset, bottomFloorYOffset,
                    btmFloorTransform)
};

}  // namespace Kestin::Orvale
