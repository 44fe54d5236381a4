#pragma once

#include "game/world/combat/EnemyStates.h"
#include "game/world/combat/ICombatController.h"
#include "platform/render/Renderer.h"
#include "zuengine/events/Variable.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class AdjustedFloorInfo;
struct EnemyInfo;
class EnemyUIPanel;

/// One pooled enemy. It appears, walks to its place and takes hits; it dies in two steps, first leaving the fight and
/// then, after its death has played, being paid for and returning to its pool.
class EnemyController : public AnimatedSceneStateController<EnemyStateMachine> {
public:
    EnemyController();
    ~EnemyController() override;

    void initialize(ICombatController& ctrl, const AdjustedFloorInfo& floor);
    void clear() override;
    /// Changes each time that it returns to its pool.
    std::uint32_t life() const { return life_; }

    // Hit points, which may fall below zero

    const IVariable<BigIntFloat>& currentHpVar() const { return _currentHPVar; }
    const BigIntFloat& currentMaxHP() const { return currentMaxHP_; }
    bool isAlive() const { return _currentHPVar.getValue() > 0; }
    void dealDamage(const BigIntFloat& damage);
    void instantKill();

    /// Its place in the host's queue.
    std::uint8_t order() const { return order_; }
    void setOrder(std::uint8_t order) { order_ = order; }

    // Looks

    void enableHPBar(bool enable);
    void setRendererEnable(bool enable);
    void setSortingOrder(int order);

    // For its states and its overlay

    Vector2 spawnOffsetRandomRange() const { return spawnOffsetRandomRange_; }
    void playSpawnAnimation();
    void onSpawnAnimationEnd();
    void move(float deltaTime);
    bool die();
    void onEnemyGone();
    void onEnemyDie();

protected:
    void onCreate() override;
    /// Makes the overlay, once.
    virtual std::unique_ptr<EnemyUIPanel> setupUI();
    /// `speed` is in world units a second.
    void beginLife(ICombatController& ctrl, const BigIntFloat& maxHP, float speed);

    Handle<ICombatController> combatCtrl;

private:
    std::string enemyId;
    Handle<Transform> damageSpawnPoint;
    // Seconds
    float damageDuration = 0.5f;
    float dieDuration = 1;
    Vector2 spawnOffsetRandomRange_{0, 0.5f};

    const EnemyInfo* info = nullptr;
    BigIntFloat currentMaxHP_;
    Variable<BigIntFloat> _currentHPVar;
    float movingSpeed = 0;
    std::uint8_t order_ = 0;
    std::uint32_t life_ = 0;
    std::vector<Handle<Renderer>> allRenderers;
    std::unique_ptr<EnemyUIPanel> panel;

    DESCRIBE_FIELDS(EnemyController, (Component), enemyId, damageSpawnPoint, damageDuration, dieDuration,
                    spawnOffsetRandomRange_)
};

}  // namespace Kestin::Orvale
