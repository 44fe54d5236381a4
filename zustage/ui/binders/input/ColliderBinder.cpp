#include "zustage/ui/binders/input/ColliderBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "zustage/services/audio/WidgetAudioManager.h"
#include "zustage/ui/binders/input/WidgetButtonBinder.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(ColliderBinder);
REGISTER_COMPONENT(ColliderInteractableBinder);

void ColliderBinder::changeInteractable(bool interactable) {
    if (BoxCollider2D* collider = require(myCollider, "Box Collider 2D"))
        collider->setEnabled(interactable);
}

void ColliderBinder::onPointerClick(PointerEvent& event) {
    const std::string_view callback = callbackOfClick(event, useDoubleClick);
    if (callback.empty() || !myCollider || !myCollider->enabled())
        return;
    if (event.button == PointerButton::Left && !onSubmitSoundEvent.empty())
        WidgetAudioManager::playOneShot(onSubmitSoundEvent);
    dispatch(callback);
}

void ColliderBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeInteractable && myCollider)
        monitorProperty(BinderProperty::interactable, &ColliderBinder::changeInteractable);
}

void ColliderInteractableBinder::changeInteractable(bool interactable) {
    ColliderBinder::changeInteractable(interactable);
    if (enableState)
        enableState->setActive(interactable);
    if (disableState)
        disableState->setActive(!interactable);
}

}  // namespace ZuStage
