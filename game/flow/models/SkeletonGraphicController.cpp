/*
 * Passes animation, skin, tint and speed on to the canvas skeleton found beneath this object, and
 * repeats that skeleton's completions through an event of its own. Recycling clears the outward
 * event only, so the inner registration made in onCreate goes on serving later users of the
 * holder.
 */
#include "game/flow/models/SkeletonGraphicController.h"

#include "platform/animation/skeleton/CanvasSkeleton.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace Kestin::Orvale {

REGISTER_COMPONENT(SkeletonGraphicController);

void SkeletonGraphicController::onCreate() {
    initialScale = transform().localScale();
    skeleton = getComponentInChildren<CanvasSkeleton>(true);
    completionReg =
        skeleton->onComplete().register_([this](const std::string& name) { animationCompleted.fire(name); });
}

void SkeletonGraphicController::playAnimation(const std::string& name, bool loop) {
    skeleton->setAnimation(0, name, loop);
}

void SkeletonGraphicController::setSkin(const std::string& name) {
    skeleton->setSkin(name);
    // A caller that wants both a skin and a tint has to set the skin first.
    setColor({});
}

void SkeletonGraphicController::setColor(Color color) {
    skeleton->setColor(color);
}

void SkeletonGraphicController::setTimeScale(float scale) {
    skeleton->setTimeScale(scale);
}

void SkeletonGraphicController::resetScale() {
    transform().setLocalScale(initialScale);
}

void SkeletonGraphicController::recycle() {
    animationCompleted.clear();
    SimpleRecyclable::recycle();
}

void SkeletonGraphicController::clear() {
    setColor({});
    setTimeScale(1);
    skeleton->clearTracks();
    // Runs after the tracks are emptied. A skeleton that names no starting animation is left with
    // none playing.
    if (!skeleton->startingAnimation().empty())
        playAnimation(skeleton->startingAnimation(), true);
}

}  // namespace Kestin::Orvale
