#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "zustage/ui/core/WidgetBinder.h"

namespace ZuStage {

/// Gives any graphic the colour of "color".
class WidgetGraphicColorBinder : public WidgetBinder {
public:
    void changeColor(Platform::Color color);

protected:
    void monitorProperties() override;

private:
    Platform::Handle<Platform::Graphic> myGraphic;
    bool applyAlpha = true;

    DESCRIBE_FIELDS(WidgetGraphicColorBinder, (WidgetBinder), myGraphic, applyAlpha)
};

/// Greys a graphic out, or lets the pointer through it, while the element is not "interactable".
class WidgetGraphicInteractableBinder : public WidgetBinder {
public:
    void changeInteractable(bool interactable);

protected:
    void monitorProperties() override;

private:
    Platform::Handle<Platform::Graphic> myGraphic;
    bool canChangeRaycast = false;
    bool canChangeColor = true;
    Platform::Color activeColor;
    Platform::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};

    DESCRIBE_FIELDS(WidgetGraphicInteractableBinder, (WidgetBinder), myGraphic, canChangeRaycast, canChangeColor,
                    activeColor, inactiveColor)
};

/// Passes "interactable" and "alpha" to a whole subtree.
class WidgetCanvasGroupBinder : public WidgetBinder {
public:
    void changeInteractable(bool interactable);
    void changeAlpha(float alpha);

protected:
    void monitorProperties() override;

private:
    Platform::Handle<Platform::CanvasGroup> myGroup;
    bool canChangeInteractable = true;
    bool canChangeRaycast = true;
    bool canChangeAlpha = false;

    DESCRIBE_FIELDS(WidgetCanvasGroupBinder, (WidgetBinder), myGroup, canChangeInteractable, canChangeRaycast,
                    canChangeAlpha)
};

}  // namespace ZuStage
