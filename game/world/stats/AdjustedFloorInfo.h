#pragma once

#include "game/config/core/Decoded.h"
#include "zuengine/events/Event.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

struct FloorInfo;

/// The figures of one floor of one world, after the multipliers of the world, the money box, prestige and research.
class AdjustedFloorInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedFloorInfo>;

    /// Worked out once and then cheap enough for every frame. Throws KeyNotFoundException for a world or floor that the
    /// tables lack.
    static Ptr get(const std::string& mapID, int floor);
    /// Whoever changes one of the multipliers calls this.
    static void clear();
    /// The entries handed out so far are stale.
    static const Event<>& onRecalculateInfo();

    AdjustedFloorInfo(const std::string& mapID, int floor);

    int floor() const;
    /// Of the enemies.
    float walkingSpeed() const;
    /// The floor has to be cleared before it can be bought.
    bool blockage() const;
    /// Seconds.
    int unblockTime() const;

    std::string mapID;
    std::vector<CostPtr> unlockCosts;  // in the world's currency, and then in its token; either will do
    CostPtr unblockCost;               // in the world's currency
    CostPtr unblockFastForwardCost;    // in the world's token, for the whole timer

    BigInteger enemyHealth;
    BigIntFloat enemyReward;  // of one enemy, before the agent's factors
    int enemyCount = 0;       // of one wave
    float respawnTime = 0;    // seconds

private:
    const FloorInfo& info;
};

}  // namespace Kestin::Orvale
