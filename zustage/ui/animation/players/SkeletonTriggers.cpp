/*
 * Shows, hides and plays skeleton figures that sit beneath an object, reaching them through
 * ISkeletonGraphicController. A static skeleton keeps the controller it finds, while the dynamic
 * trigger looks for it at each call.
 */
#include "zustage/ui/animation/players/SkeletonTriggers.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <cmath>

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(StaticUISkeleton);
REGISTER_COMPONENT(WidgetSkeletonTriggerBinder);
REGISTER_COMPONENT(DynamicSkeletonCtrlTrigger);
REGISTER_METHODS(StaticUISkeleton, SetModel, RecycleModel);
REGISTER_METHODS(DynamicSkeletonCtrlTrigger, playSkeletonAnimLoop, playSkeletonAnimOnce, setTimeScale);

void StaticUISkeleton::SetModel(const std::string& modelName) {
    figure().setActive(true);
    Vector3 scale = figure().transform().localScale();
    // Only the sign is replaced, so repeated calls do not flip the figure back: with flipX set,
    // both 2 and -2 become -2.
    scale.x = std::copysign(scale.x, flipX ? -1.f : 1.f);
    figure().transform().setLocalScale(scale);
    if (!modelName.empty())
        controller->setSkin(modelName);
    if (!animation.empty())
        controller->playAnimation(animation, true);
}

void StaticUISkeleton::RecycleModel() {
    figure().setActive(false);
}

SceneObject& StaticUISkeleton::figure() {
    if (!controller)
        controller = getComponentInChildren<ISkeletonGraphicController>(true);
    // The interface is not a Component, so this casts across to the implementing object's other
    // base, and throws std::bad_cast if it has none.
    return dynamic_cast<Component&>(*controller).sceneObject();
}

void WidgetSkeletonTriggerBinder::HideChildrenSkeleton() {
    // The list dates from onCreate, so each handle is tested before use.
    for (const auto& skeleton : staticSkeletons) {
        if (skeleton)
            skeleton->RecycleModel();
    }
}

void WidgetSkeletonTriggerBinder::onCreate() {
    const auto found = sceneObject().getComponentsInChildren<StaticUISkeleton>();
    staticSkeletons.assign(found.begin(), found.end());
}

void WidgetSkeletonTriggerBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::hideUISkeleton, &WidgetSkeletonTriggerBinder::HideChildrenSkeleton);
}

ISkeletonGraphicController& DynamicSkeletonCtrlTrigger::controller() const {
    // Nothing is cached, so a figure that has been swapped for another is found at the next call.
    return *Handle(getComponentInChildren<ISkeletonGraphicController>());
}

}  // namespace ZuStage
