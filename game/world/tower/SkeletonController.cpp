/*
 * Finds the Skeleton among the object's children once at creation and passes each skin name to it,
 * so setSkin depends on onCreate having run.
 */
#include "game/world/tower/SkeletonController.h"

#include "platform/animation/skeleton/Skeleton.h"
#include "platform/assets/ComponentRegistry.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(SkeletonController);

void SkeletonController::onCreate() {
    skeleton = getComponentInChildren<Skeleton>();
}

void SkeletonController::setSkin(const std::string& skin) {
    skeleton->setSkin(skin);
}

}  // namespace Kestin::Orvale
