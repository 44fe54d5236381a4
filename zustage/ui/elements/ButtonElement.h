#pragma once

#include "zustage/ui/elements/SelectableElement.h"

namespace ZuStage {

/// A button. Whether one that is not interactable drops taps is up to its binder.
class ButtonElement : public SelectableElement {
public:
    ButtonElement() = default;
    explicit ButtonElement(Action leftClick);

    virtual void setLeftClick(Action callback);
    virtual void setRightClick(Action callback);
    virtual void setDoubleClick(Action callback);
    virtual void setSubmitCallback(Action callback);
    virtual void setPointerDown(Action callback);
    virtual void setPointerUp(Action callback);
    virtual void setLongPressHover(HoverCallback callback);
};

/// A button that reports the press and the release of each mouse button.
class ButtonUpDownElement : public ButtonElement {
public:
    virtual void setLeftMouseDown(Action callback);
    virtual void setRightMouseDown(Action callback);
    virtual void setLeftMouseUp(Action callback);
    virtual void setRightMouseUp(Action callback);
};

}  // namespace ZuStage
