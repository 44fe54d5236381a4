/*
 * Feeds an enemy's health into its bar, adds figures to the bar for the bounty variant, and hands
 * the end of a tween back to the controller passed to the constructor.
 */
#include "game/world/screens/EnemyUIPanel.h"

#include "game/world/combat/EnemyController.h"
#include "game/world/combat/EnemyDamageController.h"

namespace Kestin::Orvale {

EnemyUIPanel::EnemyUIPanel(EnemyController& enemy) {
    hpBar.setEnabled(false);
    onHPChangedReg = enemy.currentHpVar().explicitHandle(
        [this, &enemy](const BigIntFloat& hp) { showHP(hp, enemy.currentMaxHP()); });
    spawnTween.setTweenFinishCallback([&enemy](const std::string&) { enemy.onSpawnAnimationEnd(); });
}

void EnemyUIPanel::showHP(const BigIntFloat& hp, const BigIntFloat& maxHP) {
    hpBar.setEnabled(hp > 0);
    hpFill.setFill(BigIntFloat::DivideToFloat01(hp, maxHP));
}

void BountyEnemyUIPanel::showHP(const BigIntFloat& hp, const BigIntFloat& maxHP) {
    EnemyUIPanel::showHP(hp, maxHP);
    // The maximum is written while health is full, so later hits change just the current figure.
    if (hp == maxHP)
        hpBar.setProperty("maxHp", maxHP.toString());
    // At zero the last positive figure stays, on a bar that the base has just switched off.
    if (hp > 0)
        hpBar.setProperty("currentHp", hp.toString());
}

DamageTextUIPanel::DamageTextUIPanel(EnemyDamageController& owner) {
    setTweenFinishCallback([&owner](const std::string&) { owner.recycle(); });
}

}  // namespace Kestin::Orvale
