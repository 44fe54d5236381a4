#pragma once

#include "game/config/core/Decoded.h"
#include "zuengine/concurrent/Validation.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>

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

    /// Also builds the tower again, for the first world of that awaken level.
    Validation<bool> prestige(int awaken);

private:
    PrestigeController();

    void clearListener();
    void reset();
    void ensureAwaken(int highestAwaken);
    void restart(int awaken);

    std::shared_ptr<MutableMap<int, int>> levels;
    Registration onUnlockAwakenReg;
};

}  // namespace Kestin::Orvale
