#pragma once

#include "game/world/tower/WorldEffect.h"
#include "zuengine/events/Registration.h"

namespace Kestin::Orvale {

/// The picture of one shot. It flies along its x axis.
class ProjectileController final : public WorldEffect {
public:
    void clear() override;
};

/// Sits beside a projectile's particles, and recycles the projectile when they have played out.
class ProjectileCallback final : public Component {
private:
    void onCreate() override;

    Handle<ProjectileController> projectileController;
    Registration stopped;

    DESCRIBE_FIELDS(ProjectileCallback, (Component), projectileController)
};

}  // namespace Kestin::Orvale
