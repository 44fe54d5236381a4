#pragma once

#include "platform/scene/Component.h"

#include <algorithm>

namespace Platform {

/// Fades, or switches off the input of, its object and everything beneath it. Nested groups combine.
class CanvasGroup : public Component {
public:
    /// What the enabled groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const SceneObject* object);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

    /// Without it the widgets beneath ignore input, but still catch it.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// Without it the pointer passes through everything beneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;

    DESCRIBE_FIELDS(CanvasGroup, (Component), alpha_, interactable_, blocksRaycasts_)
};

}  // namespace Platform
