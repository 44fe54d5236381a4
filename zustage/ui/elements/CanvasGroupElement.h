#pragma once

#include "zustage/ui/core/UIElement.h"

namespace ZuStage {

/// Fades a whole subtree of widgets, and switches its input on and off.
class CanvasGroupElement : public UIElement {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) {
        interactable_ = interactable;
        setProperty(BinderProperty::interactable, interactable);
    }
    void setAlpha(float alpha) { setProperty(BinderProperty::alpha, alpha); }

private:
    bool interactable_ = true;
};

}  // namespace ZuStage
