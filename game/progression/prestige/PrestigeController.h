#pragma once

#include "game/config/core/Decoded.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/SmartEvent.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

struct AwakenPrestigeInfo;
struct ProfileData;

/// Holds the prestige level of each awaken level. A prestige starts that awaken level's worlds, agents and currency
/// again from nothing, with higher rewards and damage.
class PrestigeController {
public:
    static PrestigeController& instance();

    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    /// By awaken level. Every unlocked one has an entry.
    MapPtr<int, int> prestigeMap() const;
    int getPrestigeLevel(int awaken) const;
    bool isPrestigeMax(int awaken) const;
    const AwakenPrestigeInfo& getCurrent(int awaken) const;
    /// Null at the last step.
    const AwakenPrestigeInfo* tryGetNext(int awaken) const;
    /// What `prestige` would charge, after research. Null at the last step.
    CostPtr getNextCost(int awaken) const;

    Validation<bool> prestige(int awaken);
    /// In the course of a prestige: the tower has to be torn down, and built again for this world.
    const Event<std::string>& onWorldsRestarted() const { return worldsRestarted; }

private:
    PrestigeController();

    void clearListener();
    void reset();
    void ensureAwaken(int highestAwaken);
    void restart(int awaken);

    std::shared_ptr<MutableMap<int, int>> levels;
    SmartEvent<std::string> worldsRestarted;
    Registration onUnlockAwakenReg;
};

}  // namespace Kestin::Orvale
