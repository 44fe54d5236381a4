/*
 * Combines the canvas groups from an object up to the root and keeps track of which groups have
 * been visible. Enabled groups enter a shared list, and at the end of each frame every one of them
 * notes whether it was withheld or faded out entirely. The questions about an object walk up
 * through its ancestors and ignore disabled groups.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

/// The enabled groups, in no order.
std::vector<CanvasGroup*>& enabledGroups() {
    static auto& groups = *new std::vector<CanvasGroup*>;
    return groups;
}

}  // namespace

REGISTER_COMPONENT(CanvasGroup);
REGISTER_METHODS(CanvasGroup, setAlpha, setInteractable, setBlocksRaycasts);

CanvasGroup::Effect CanvasGroup::effectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->parentObject()) {
        if (const auto* group = object->getComponent<CanvasGroup>(); group && group->enabled()) {
            // Alphas multiply, so two groups at 0.5 contribute 0.25, while a single false flag
            // decides for everything beneath it.
            effect.alpha *= group->alpha_;
            effect.interactable &= group->interactable_;
            effect.blocksRaycasts &= group->blocksRaycasts_;
        }
    }
    return effect;
}

bool CanvasGroup::isSeen(const SceneObject* object) {
    for (; object; object = object->parentObject()) {
        if (const auto* group = object->getComponent<CanvasGroup>(); group && group->enabled() && !group->seen)
            return false;
    }
    return true;
}

bool CanvasGroup::isWithheld(const SceneObject* object) {
    for (; object; object = object->parentObject()) {
        if (const auto* group = object->getComponent<CanvasGroup>(); group && group->enabled() && group->withheld_)
            return true;
    }
    return false;
}

void CanvasGroup::setWithheld(bool withheld) {
    withheld_ = withheld;
    // Withholding takes effect at once, but after it is lifted the group counts as unseen until
    // the end of a frame.
    if (withheld)
        seen = false;
}

void CanvasGroup::onEnable() {
    // The static makes the first group to be enabled install the system, once for all groups.
    [[maybe_unused]] static const bool installed = (FrameLoop::addSystem(FrameLoop::Phase::End, noteWhatIsSeen), true);
    seen = false;
    enabledGroups().push_back(this);
}

void CanvasGroup::onDisable() {
    seen = false;
    std::erase(enabledGroups(), this);
}

void CanvasGroup::noteWhatIsSeen() {
    // The effect includes the group's own alpha as well as those above it.
    for (CanvasGroup* group : enabledGroups())
        group->seen = !group->withheld_ && effectOn(&group->sceneObject()).alpha > 0;
}

}  // namespace Platform
