/*
 * Carries an enemy through one pooled life. beginLife() sets the host, hit points and speed; the
 * states call back into move(), die() and the reports to the host; clear() undoes it all for the
 * next life. A hit lowers the hit points and asks for the Damage state, which later chooses
 * between walking on and dying. The calls that use combatCtrl belong between beginLife() and
 * clear().
 */
#include "game/world/combat/EnemyController.h"

#include "game/config/tables/WorldInfo.h"
#include "game/world/combat/EnemyDamageController.h"
#include "game/world/screens/EnemyUIPanel.h"
#include "game/world/stats/AdjustedFloorInfo.h"
#include "game/world/tower/WorldObjects.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(EnemyController);

namespace {

constexpr std::string_view spawnTween = "spawn";

}  // namespace

EnemyController::EnemyController() = default;
EnemyController::~EnemyController() = default;

void EnemyController::onCreate() {
    AnimatedSceneStateController::onCreate();
    allRenderers = WorldObjects::allRenderersOf(*this);
    panel = setupUI();
    WorldObjects::bindOverlay(*this, *panel);
    setRendererEnable(false);
    if (enemyId.empty())
        EngineLog::logError("Enemy missing id", sceneObject().path());
    else
        info = EnemyInfoManager::instance().get(enemyId);
}

std::unique_ptr<EnemyUIPanel> EnemyController::setupUI() {
    return std::make_unique<EnemyUIPanel>(*this);
}

void EnemyController::initialize(ICombatController& ctrl, const AdjustedFloorInfo& floor) {
    beginLife(ctrl, floor.enemyHealth, floor.walkingSpeed());
}

void EnemyController::beginLife(ICombatController& ctrl, const BigIntFloat& maxHP, float speed) {
    combatCtrl = ctrl;
    // The maximum is set first, so a listener woken by the new hit points already reads the new
    // maximum.
    currentMaxHP_ = maxHP;
    movingSpeed = speed;
    _currentHPVar.setValue(maxHP);
    enableHPBar(false);
}

void EnemyController::clear() {
    // A new number makes an EnemyTarget from the ended life give null, even after this object is
    // in use again.
    ++life_;
    _currentHPVar.setValueNoTrigger(0);
    combatCtrl = nullptr;
    setRendererEnable(false);
    panel->cancelTween(spawnTween);
    AnimatedSceneStateController::clear();
}

void EnemyController::dealDamage(const BigIntFloat& damage) {
    // Asked for whether or not the hit kills, since the state looks at the hit points only when
    // its time is up.
    stateMachine().tryGoToState(EnemyStateID::Damage, damageDuration);
    if (info) {
        const auto number =
            TemplatePoolManager::instance().getTemplateInstance<EnemyDamageController>(info->damageTextPath);
        number->transform().setPosition(damageSpawnPoint->position());
        number->setDamage(damage);
    }
    _currentHPVar.setValue(_currentHPVar.getValue() - damage);
}

void EnemyController::instantKill() {
    // Copied, because dealDamage() takes a reference and then sets this very variable. 120 less
    // 120 leaves 0, which isAlive() counts as dead.
    dealDamage(BigIntFloat(_currentHPVar.getValue()));
}

void EnemyController::enableHPBar(bool enable) {
    panel->setHPBar(enable);
}

void EnemyController::setRendererEnable(bool enable) {
    for (const Handle<Renderer>& renderer : allRenderers)
        renderer->setEnabled(enable);
}

void EnemyController::setSortingOrder(int order) {
    WorldObjects::setSortingOrder(allRenderers, order);
}

void EnemyController::playSpawnAnimation() {
    panel->startTween(spawnTween);
    setRendererEnable(true);
}

void EnemyController::onSpawnAnimationEnd() {
    combatCtrl->onEnemySpawned(*this);
    stateMachine().tryGoToState(EnemyStateID::Move);
}

void EnemyController::move(float deltaTime) {
    // The goal is asked for at each step, so a changed order_ redirects the walk. Speed 2 over
    // 0.05 seconds allows 0.1 units.
    WorldObjects::moveTowards(transform(), combatCtrl->getEnemyMoveDesPos(order_), movingSpeed * deltaTime);
}

bool EnemyController::die() {
    return stateMachine().tryGoToState(EnemyStateID::Die, dieDuration);
}

void EnemyController::onEnemyGone() {
    combatCtrl->onEnemyGone(*this);
}

void EnemyController::onEnemyDie() {
    // The host is told first, because recycling drops combatCtrl.
    combatCtrl->onEnemyDie(*this);
    recycle();
}

}  // namespace Kestin::Orvale
