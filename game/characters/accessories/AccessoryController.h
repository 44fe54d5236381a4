#pragma once

#include "game/characters/accessories/AccessoryItem.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/RegistrationMap.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

class AccessoryReward;
struct ProfileData;

/// Holds the accessories, which level up with duplicates, and the one that is active in each building's slot.
class AccessoryController {
public:
    static AccessoryController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// Every accessory of the table, obtained or not.
    MapPtr<std::string, AccessoryPtr> accessoryMap() const;
    /// By slot: the obtained ones first, and the best of them first.
    GroupPtr<AccessoryType, AccessoryPtr> accessoriesGroup();
    Validation<bool> addAccessory(const AccessoryReward& reward);

    MapPtr<AccessoryType, std::string> activeAccessoryMap() const;
    /// Throws KeyNotFoundException while no profile is loaded.
    AccessoryPtr getActiveAccessory(AccessoryType type) const;
    void setActiveAccessory(AccessoryType type, const std::string& id);
    /// Has the stats that the slot multiplies worked out again.
    void refreshActiveAccessory(AccessoryType type);

private:
    AccessoryController();

    void reset();
    void watchSlot(AccessoryType type);

    std::shared_ptr<RecordSet<std::string, AccessoryItem>> accessorySet;
    std::shared_ptr<MutableMap<AccessoryType, std::string>> slots;
    GroupPtr<AccessoryType, AccessoryPtr> bySlot;
    RegistrationMap<AccessoryType> activeRegs;
};

}  // namespace Kestin::Orvale
