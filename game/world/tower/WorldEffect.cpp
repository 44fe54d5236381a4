/*
 * Keeps a running effect on the world's list of poolable objects from start until recycle; without
 * an OrvaleController, the effect still starts and recycles, but unlisted.
 */
#include "game/world/tower/WorldEffect.h"

#include "game/world/tower/OrvaleController.h"

namespace Kestin::Orvale {

void WorldEffect::start() {
    setEnabled(true);
    SimpleRecyclable::start();
    if (OrvaleController* world = OrvaleController::tryGetInstance())
        world->addPoolableObject(this);
}

void WorldEffect::recycle() {
    if (OrvaleController* world = OrvaleController::tryGetInstance())
        world->removePoolableObject(this);
    SimpleRecyclable::recycle();
}

}  // namespace Kestin::Orvale
