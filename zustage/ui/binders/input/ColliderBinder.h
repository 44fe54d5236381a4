#pragma once

#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/input/BoxCollider2D.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <string>

namespace ZuStage {

/// Reports the clicks on a box in the world.
class ColliderBinder : public WidgetBinder, public Platform::IPointerClickHandler {
public:
    virtual void changeInteractable(bool interactable);
    void onPointerClick(Platform::PointerEvent& event) override;

protected:
    void onCreate() override { resolve(myCollider); }
    void monitorProperties() override;

private:
    Platform::Handle<Platform::BoxCollider2D> myCollider;
    bool canChangeInteractable = false;
    bool useDoubleClick = false;
    std::string onSubmitSoundEvent;  // played at a left click

    DESCRIBE_FIELDS(ColliderBinder, (WidgetBinder), myCollider, canChangeInteractable, useDoubleClick,
                    onSubmitSoundEvent)
};

/// Also shows one object while it is interactable and another while it is not.
class ColliderInteractableBinder : public ColliderBinder {
public:
    void changeInteractable(bool interactable) override;

private:
    Platform::Handle<Platform::SceneObject> enableState, disableState;

    DESCRIBE_FIELDS(ColliderInteractableBinder, (ColliderBinder), enableState, disableState)
};

}  // namespace ZuStage
