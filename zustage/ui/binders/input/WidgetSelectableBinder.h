#pragma once

#include "platform/canvas/Selectable.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// The base of the binders of widgets that the player works. It reports selection, cancel and hover, and passes on
/// "selectElement" and "interactable".
class WidgetSelectableBinder : public WidgetBinder,
                               public Platform::ISelectHandler,
                               public Platform::IDeselectHandler,
                               public Platform::ICancelHandler,
                               public Platform::IPointerEnterHandler,
                               public Platform::IPointerExitHandler {
public:
    Platform::Selectable* mySelectable() const { return mySelectable_.get(); }
    /// Whether the widget exists and its own flag is set, whatever the canvas groups above it say.
    bool isInteractable() const { return mySelectable_ && mySelectable_->interactable(); }

    void onSelect() override { dispatch(BinderProperty::selectCallback); }
    void onDeselect() override { dispatch(BinderProperty::deselectCallback); }
    void onCancel() override { dispatch(BinderProperty::cancelCallback); }
    void onPointerEnter(Platform::PointerEvent& event) override;
    void onPointerExit(Platform::PointerEvent& event) override;

protected:
    void onCreate() override { resolve(mySelectable_); }
    void monitorProperties() override;

private:
    void selectElement(bool select);
    void changeInteractable(bool interactable);

    Platform::Handle<Platform::Selectable> mySelectable_;
    bool canSelectElement = true;
    bool canChangeInteractable = false;
    bool selectOnHover = false;

    DESCRIBE_FIELDS(WidgetSelectableBinder, (WidgetBinder), mySelectable_, canSelectElement, canChangeInteractable,
                    selectOnHover)
};

}  // namespace ZuStage
