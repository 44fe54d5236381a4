#include "platform/canvas/CanvasGroup.h"

#include "platform/assets/ComponentRegistry.h"

namespace Platform {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_METHODS(CanvasGroup, setAlpha, setInteractable, setBlocksRaycasts);

CanvasGroup::Effect CanvasGroup::effectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->parentObject()) {
        if (const auto* group = object->getComponent<CanvasGroup>(); group && group->enabled()) {
            effect.alpha *= group->alpha_;
            effect.interactable &= group->interactable_;
            effect.blocksRaycasts &= group->blocksRaycasts_;
        }
    }
    return effect;
}

}  // namespace Platform
