#pragma once

#include "game/characters/items/CharacterItem.h"
#include "game/characters/skills/SkillModifiers.h"
#include "platform/scene/Transform.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/services/assets/pools/Recyclable.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

class ModifierSkill;
class SkeletonController;

/// What the warehouse and the bank have in common: a manager who stands in front of the building, dressed in the
/// active accessory, and whose skill is in the modifier map while it runs.
class BuildingController : public SimpleRecyclable {
public:
    const std::string& mapID() const { return mapID_; }
    ModifierMapPtr modifierMap() const;

    void clear() override;

protected:
    BuildingController(CharacterType managerType, AccessoryType managerSlot);

    void enterWorld(const std::string& mapID) { mapID_ = mapID; }
    /// Replaces the manager, with none for 0.
    void setupManager(ItemID id, Transform& spawnPoint);

    virtual const ModifierSkill& skillOf(const CharacterItem& manager) const = 0;
    /// Heard only while there is a manager.
    virtual void onAccessoryChanged(AccessoryType slot);
    static const std::string& activeSkin(AccessoryType slot);

    Registration onRecordUpdatedReg;

private:
    void spawnManager(ItemID id, Transform& spawnPoint);
    void clearManager();
    void onUpdateManager(const CharacterItem& manager);
    /// The manager's own looks in the slot's accessory: the shared rig has a skin for each pair.
    std::string managerSkin() const;

    CharacterType managerType;
    AccessoryType managerSlot;
    std::string mapID_;
    std::shared_ptr<MutableMap<std::string, float>> modifiers;
    Handle<SkeletonController> managerCtrl;
    std::string managerId;  // the row of the one shown
    RegistrationGroup managerWatches;
};

}  // namespace Kestin::Orvale
