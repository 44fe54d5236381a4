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
    /// Whether the player can have seen the object, as far as groups decide: every enabled group on and above it was
    /// drawn at more than zero opacity at the end of the last frame. A group that has been enabled since then has not
    /// been seen, nor one that faded to nothing, nor one that is withheld.
    static bool isSeen(const SceneObject* object);

    /// A withheld group is drawn but counts as not yet seen, and so takes no input while what lies beneath it stays
    /// shielded: a window that has come up by itself, while it is still coming in.
    bool withheld() const { return withheld_; }
    void setWithheld(bool withheld);
    /// Some enabled group on or above the object is withheld.
    static bool isWithheld(const SceneObject* object);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

    /// Without it the widgets beneath ignore input, but still catch it.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// Without it the pointer passes through everything beneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// At the end of every frame, after drawing: what the player now sees.
    static void noteWhatIsSeen();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool seen = false;
    bool withheld_ = false;

    DESCRIBE_FIELDS(CanvasGroup, (Component), alpha_, interactable_, blocksRaycasts_)
};

}  // namespace Platform
