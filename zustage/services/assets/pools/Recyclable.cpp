/*
 * Sends a component back to its pool, or destroys its object when no pool is left.
 */
#include "zustage/services/assets/pools/Recyclable.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(SimpleRecyclable);
REGISTER_METHODS(SimpleRecyclable, recycle);

void Recyclable::recycle() {
    if (inPool_)
        return;
    // Recyclable is not itself a Component, so an object that is not both throws std::bad_cast.
    auto& component = dynamic_cast<Platform::Component&>(*this);
    if (const auto owner = pool.lock())
        owner->pushUnsafe(Platform::Handle<Platform::Component>(component));
    else
        component.sceneObject().destroy();
}

}  // namespace ZuStage
