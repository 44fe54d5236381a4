/*
 * Borrows a figure from the template pool while this object is enabled, and returns it one frame
 * after the object is disabled. The preload and the delayed release both finish later, so each
 * holds a handle to this object and checks it before touching anything.
 */
#include "game/flow/models/WidgetStaticSkeletonModel.h"

#include "game/flow/models/SkeletonGraphicController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/assets/pools/TemplatePoolManager.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(WidgetStaticSkeletonModel);

void WidgetStaticSkeletonModel::onEnable() {
    // Calls off a release still pending from a disable just before. The figure is then still held,
    // and the next check returns early.
    cancelRelease.dispatch();
    if (modelPath.empty() || currentModel)
        return;
    TemplatePoolManager::instance()
        .preloadAsset<SkeletonGraphicController>(modelPath, 1)
        .onSuccess([self = Handle<WidgetStaticSkeletonModel>(this)] {
            // Things may have changed during the preload. Without the last test, two preloads from
            // quick enables would each fetch a figure, and the first would never be recycled.
            if (self && self->isActiveAndEnabled() && !self->currentModel)
                self->setModel(self->modelPath);
        });
}

void WidgetStaticSkeletonModel::onDisable() {
    // A frame later, so that a screen which is hidden and shown again at once keeps its figure.
    cancelRelease = NextFrame::execute([self = Handle<WidgetStaticSkeletonModel>(this)] {
        if (self)
            self->recycleModel();
    });
}

void WidgetStaticSkeletonModel::setModel(const std::string& path) {
    currentModel = TemplatePoolManager::instance().getTemplateInstance<SkeletonGraphicController>(path);
    Transform& figure = currentModel->transform();
    figure.setParent(&transform());
    figure.setLocalPosition({});
    figure.setLocalScale({flipX ? 1 : -1, 1, 1});
    if (!skinName.empty())
        currentModel->setSkin(skinName);
    if (!animation.empty())
        currentModel->playAnimation(animation, true);
}

void WidgetStaticSkeletonModel::recycleModel() {
    // The handle is emptied before the figure goes back, so a second call does nothing.
    if (const auto shown = std::exchange(currentModel, {}))
        shown->recycle();
}

}  // namespace Kestin::Orvale
