/*
 * Connects widget properties to skeleton animations through three binders with a common base. The
 * base turns the animation properties into calls of play, looped or not, and passes the end of an
 * animation back to the widget. One binder drives a world skeleton among its children and one a
 * canvas skeleton. The third takes its model from a pool by path and keeps the wanted path, the
 * color and the pending animation until a model is there to receive them.
 */
#include "game/flow/models/SkeletonBinders.h"

#include "game/flow/models/SkeletonGraphicController.h"
#include "platform/animation/skeleton/CanvasSkeleton.h"
#include "platform/animation/skeleton/SkeletonData.h"
#include "platform/animation/skeleton/WorldSkeleton.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"
#include "zustage/ui/core/BinderProperty.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(SkeletonModelBinder);
REGISTER_COMPONENT(WidgetSkeletonGraphicBinder);
REGISTER_COMPONENT(WidgetDynamicSkeletonModelBinder);

void SkeletonBinderBase::monitorProperties() {
    WidgetBinder::monitorProperties();
    monitorProperty(BinderProperty::timeScale, &SkeletonBinderBase::setTimeScale);
    monitorProperty(BinderProperty::animatorState, [this](const std::string& name) { play(name, true); });
    monitorProperty(BinderProperty::unloopAnimationState, [this](const std::string& name) { play(name, false); });
}

void SkeletonBinderBase::reportEndsOf(const Event<std::string>& completion) {
    // Assigning replaces the earlier registration, so after a change of model the widget hears
    // only from the new one.
    completionReg =
        completion.register_([this](const std::string& name) { dispatch(BinderProperty::animationEndCallback, name); });
}

void SkeletonModelBinder::onCreate() {
    model = getComponentInChildren<WorldSkeleton>(true);
}

void SkeletonModelBinder::monitorProperties() {
    SkeletonBinderBase::monitorProperties();
    if (model)
        reportEndsOf(model->onComplete());
}

void SkeletonModelBinder::play(const std::string& name, bool loop) {
    if (!model)
        return;
    model->setAnimation(0, name, loop);
    model->setLoop(loop);
}

void SkeletonModelBinder::setTimeScale(float scale) {
    if (model)
        model->setTimeScale(scale);
}

void WidgetSkeletonGraphicBinder::monitorProperties() {
    // Resolved before the base registers the properties, so that play and setTimeScale already
    // have their skeleton if a value is delivered at once.
    if (resolve(skeleton))
        reportEndsOf(skeleton->onComplete());
    SkeletonBinderBase::monitorProperties();
}

void WidgetSkeletonGraphicBinder::play(const std::string& name, bool loop) {
    if (!skeleton || !skeleton->data())
        return;
    // The tracks are cleared even when the new name turns out to be unknown: the old animation
    // stops, and the missing one is logged instead of being set.
    skeleton->clearTracks();
    if (skeleton->data()->findAnimation(name))
        skeleton->setAnimation(0, name, loop);
    else
        Logging::logError("Animation " + name + " not found in skeleton data " + skeleton->data()->name());
}

void WidgetSkeletonGraphicBinder::setTimeScale(float scale) {
    if (skeleton)
        skeleton->setTimeScale(scale);
}

void WidgetDynamicSkeletonModelBinder::monitorProperties() {
    SkeletonBinderBase::monitorProperties();
    monitorProperty(BinderProperty::modelPath, &WidgetDynamicSkeletonModelBinder::loadModel);
    monitorProperty(BinderProperty::skin, &WidgetDynamicSkeletonModelBinder::setSkin);
    monitorProperty(BinderProperty::color, &WidgetDynamicSkeletonModelBinder::setColor);
}

// Records the wanted path before loading. If A and then B are asked for and A arrives last, A no
// longer matches and is ignored. An empty path takes the model down at once and also turns away a
// load still under way. The callback holds a handle, since the binder may be gone by then.
void WidgetDynamicSkeletonModelBinder::loadModel(const std::string& path) {
    wantedPath = path;
    if (path.empty()) {
        recycleModel();
        return;
    }
    TemplatePoolManager::instance().preloadAsset<SkeletonGraphicController>(path, 1).onSuccess(
        [binder = Handle<WidgetDynamicSkeletonModelBinder>(this), path] {
            // Loads do not end in the order in which they were asked for.
            if (binder && binder->wantedPath == path)
                binder->setModel(path);
        });
}

void WidgetDynamicSkeletonModelBinder::setModel(const std::string& path) {
    // If this path is already on show, the instance is kept and only a pending animation is
    // played.
    if (!currentModel || path != currentModelPath) {
        recycleModel();
        currentModel = TemplatePoolManager::instance().getTemplateInstance<SkeletonGraphicController>(path);
        currentModelPath = path;
        reportEndsOf(currentModel->onAnimationComplete());

        Transform& figure = currentModel->transform();
        figure.setParent(&transform(), false);
        figure.setLocalPosition({});
        figure.setLocalRotation(noRotation);
        // An instance from the pool may carry the scale and color of its last use, so both are set
        // again.
        currentModel->resetScale();
        currentModel->setColor(_cachedColor);
    }
    // Plays what was asked for before the model arrived. The name is passed as a copy because play
    // clears cacheAnimation, which its parameter would otherwise refer to.
    if (!cacheAnimation.empty())
        play(std::string(cacheAnimation), cacheLoop);
}

void WidgetDynamicSkeletonModelBinder::recycleModel() {
    // The member is emptied before the model goes back to the pool. The old path may stay behind,
    // since setModel checks for a model before it compares paths.
    if (const auto shown = std::exchange(currentModel, {}))
        shown->recycle();
}

void WidgetDynamicSkeletonModelBinder::play(const std::string& name, bool loop) {
    cacheLoop = loop;
    // Without a model the name is kept for setModel, and a later request replaces it, so only the
    // last one is played. With a model the cache is emptied, so that an old request is not played
    // again.
    cacheAnimation = currentModel ? std::string() : name;
    if (currentModel)
        currentModel->playAnimation(name, loop);
}

void WidgetDynamicSkeletonModelBinder::setTimeScale(float scale) {
    if (currentModel)
        currentModel->setTimeScale(scale);
}

void WidgetDynamicSkeletonModelBinder::setSkin(const std::string& name) {
    if (name.empty() || !currentModel)
        return;
    currentModel->setSkin(name);
    // Set after the skin, so that the widget's color holds whatever the skin brings with it.
    currentModel->setColor(_cachedColor);
}

void WidgetDynamicSkeletonModelBinder::setColor(Color color) {
    // Remembered even while there is no model, since setModel applies it to the next one.
    _cachedColor = color;
    if (currentModel)
        currentModel->setColor(color);
}

}  // namespace Kestin::Orvale
