#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <memory>

// What active skills need of the fight. The agent's and the floor's scene controllers provide it.
namespace Kestin::Orvale {

/// A queue of enemies that a skill can strike several of.
class ISkillFloor {
public:
    virtual void instantKillMultipleEnemy(int count) = 0;
    virtual void attackMultipleEnemy(const BigIntFloat& damage, int count) = 0;

protected:
    ~ISkillFloor() = default;
};

/// A fighting agent.
class SkillCaster {
public:
    /// Null where the agent fights on no floor, as in a bounty mission.
    virtual ISkillFloor* skillFloor() const = 0;
    /// Of one normal hit.
    virtual BigIntFloat currentDamage() const = 0;
    /// The ordinary attack, skills included, if there is a target.
    virtual void attackCurrentTarget() = 0;

    /// Calls `attackCurrentTarget` after so many seconds of game time.
    void scheduleHit(double delay);

protected:
    SkillCaster() = default;
    SkillCaster(const SkillCaster&) = delete;
    ~SkillCaster() = default;

    /// For when the agent returns to its pool.
    void cancelScheduledHits() { deployment.reset(); }

private:
    std::shared_ptr<SkillCaster*> deployment;  // scheduled hits hold it weakly
};

}  // namespace Kestin::Orvale
