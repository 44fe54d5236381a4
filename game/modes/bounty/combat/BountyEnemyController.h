#pragma once

#include "game/world/combat/EnemyController.h"
#include "game/world/combat/EnemyStates.h"

namespace Kestin::Orvale {

/// A monster of a bounty fight. It walks along its row to the finishing line and beyond it; reaching the line loses
/// the fight.
class BountyEnemyController final : public EnemyController {
public:
    /// `speed` is the mission's, a tenth of a world unit a second.
    void initialize(const BigInteger& hp, float speed, Vector3 startPoint, Vector3 destination,
                    ICombatController& host);

    Vector3 bountyMissionDestination() const { return destination; }
    /// At or past the line.
    bool hasArrivedDestination() const;
    /// Its host, while it is in a fight.
    ICombatController* host() const { return combatCtrl.get(); }

protected:
    std::unique_ptr<EnemyUIPanel> setupUI() override;

private:
    Vector3 destination{};

    DESCRIBE_FIELDS(BountyEnemyController, (EnemyController))
};

/// Appears at once: the fight decides when each monster comes.
class BountyEnemySpawnState final : public EnemySpawnState {
protected:
    void _onEnter(const EnemyStateID* prevState, const Value& param) override;
};

/// Walks on, unless the fight is paused, and loses the fight at the line. A hit does not start the walk over.
class BountyEnemyMoveState final : public EnemyMoveState {
protected:
    void _onEnter(const EnemyStateID* prevState, const Value& param) override;
    void _Update(float deltaTime) override;
};

/// A hit does not stun: it walks on at once, or dies.
class BountyEnemyDamageState final : public EnemyDamageState {
protected:
    void _Update(float deltaTime) override;
};

}  // namespace Kestin::Orvale
