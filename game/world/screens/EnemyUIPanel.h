#pragma once

#include "game/Prelude.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/numbers/BigIntFloat.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <string_view>

namespace Kestin::Orvale {

class EnemyController;
class EnemyDamageController;

/// An enemy's health bar, and the tween with which it appears. Both share the panel's route, so "enable" there means
/// the bar. The enemy owns the panel.
class EnemyUIPanel : public UIElement {
public:
    explicit EnemyUIPanel(EnemyController& enemy);

    void setHPBar(bool enable) { hpBar.setEnabled(enable); }
    void startTween(std::string_view tweenId) { spawnTween.startTween(tweenId); }
    /// Stops it without reporting its end.
    void cancelTween(std::string_view tweenId) { spawnTween.resetTween(tweenId); }

protected:
    virtual void showHP(const BigIntFloat& hp, const BigIntFloat& maxHP);

    UIElement& hpBar = attach();

private:
    SpriteElement& hpFill = hpBar.attach<SpriteElement>();
    TweenElement& spawnTween = attach<TweenElement>();
    Registration onHPChangedReg;
};

/// The same with numbers on the bar, for the monsters of a bounty mission.
class BountyEnemyUIPanel final : public EnemyUIPanel {
public:
    using EnemyUIPanel::EnemyUIPanel;

private:
    void showHP(const BigIntFloat& hp, const BigIntFloat& maxHP) override;
};

/// A damage number. When its tween ends, the controller that owns it returns to its pool.
class DamageTextUIPanel final : public TweenElement {
public:
    explicit DamageTextUIPanel(EnemyDamageController& owner);

    void setDamage(const BigIntFloat& damage) { setProperty("damage", damage.toString()); }
    void startTween() { TweenElement::startTween("scaleUp"); }
};

}  // namespace Kestin::Orvale
