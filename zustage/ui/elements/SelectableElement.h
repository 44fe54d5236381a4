#pragma once

#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string_view>

namespace Platform {
class Component;
}

namespace ZuStage {

/// A widget that the player can operate. Each callback setter replaces the former callback; null removes it.
class SelectableElement : public UIElement {
public:
    /// Gets the binder that reports, and whether the pointer came or went.
    using HoverCallback = std::function<void(Platform::Component& sender, bool hovering)>;

    virtual bool interactable() const { return interactable_; }
    virtual void setInteractable(bool interactable);

    /// Gives the widget the focus.
    void selectElement();
    virtual void setSelectCallback(Action callback);
    virtual void setDeselectCallback(Action callback);
    virtual void setCancelCallback(Action callback);
    virtual void setHover(std::function<void(bool hovering)> callback);
    virtual void setHover(HoverCallback callback);

protected:
    void setHoverCallback(std::string_view key, HoverCallback callback);

private:
    bool interactable_ = true;
};

/// A tap target without the other callbacks of a button.
class PointerDownElement : public SelectableElement {
public:
    virtual void setPointerDownCallback(Action callback);
};

class SwipeElement : public SelectableElement {
public:
    virtual void setSwipeCallback(Action callback);
};

}  // namespace ZuStage
