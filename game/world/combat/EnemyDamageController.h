#pragma once

#include "game/world/screens/EnemyUIPanel.h"
#include "game/world/tower/WorldEffect.h"

namespace Kestin::Orvale {

/// The number that pops up over an enemy that was hit.
class EnemyDamageController final : public WorldEffect {
public:
    void start() override;
    void clear() override;
    void setDamage(const BigIntFloat& damage) { panel.setDamage(damage); }

private:
    void onCreate() override;

    DamageTextUIPanel panel{*this};
};

}  // namespace Kestin::Orvale
