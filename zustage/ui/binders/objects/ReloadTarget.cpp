/*
 * Switches its own object off and straight on again, leaving it active even if it was not.
 */
#include "zustage/ui/binders/objects/ReloadTarget.h"

#include "platform/assets/ComponentRegistry.h"

namespace ZuStage {

REGISTER_COMPONENT(ReloadTarget);
REGISTER_METHODS(ReloadTarget, reload);

void ReloadTarget::reload() {
    sceneObject().setActive(false);
    sceneObject().setActive(true);
}

}  // namespace ZuStage
