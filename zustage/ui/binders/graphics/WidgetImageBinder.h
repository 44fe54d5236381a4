#pragma once

#include "platform/canvas/graphics/Image.h"
#include "zustage/ui/binders/graphics/BaseSpriteBinder.h"

namespace ZuStage {

/// Drives the sprite and colour of an image on a canvas.
class WidgetImageBinder : public BaseSpriteBinder {
protected:
    void setSprite(const SpritePtr& sprite) override;
    Platform::Color color() override;
    void setColor(Platform::Color color) override;

private:
    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetImageBinder, (BaseSpriteBinder), myImage)
};

/// Also gives the sprite's proportions to the AspectFitter on its object.
class WidgetAspectFittedImageBinder : public WidgetImageBinder {
protected:
    void setSprite(const SpritePtr& sprite) override;
};

/// Fills an image to "fillPercent".
class WidgetImageFillBinder : public WidgetBinder {
public:
    virtual void changeFill(float fill);

protected:
    void monitorProperties() override;

    Platform::Handle<Platform::Image> myImage;

    DESCRIBE_FIELDS(WidgetImageFillBinder, (WidgetBinder), myImage)
};

/// A SlicedFilledImage is filled like any other image.
class WidgetSlicedFilledImageBinder : public WidgetImageFillBinder {};

/// Swaps an image's sprite with "interactable".
class WidgetImageInteractableBinder : public WidgetBinder {
public:
    void changeInteractable(bool interactable);

protected:
    void monitorProperties() override;

private:
    Platform::Handle<Platform::Image> myImage;
    std::shared_ptr<Platform::Sprite> activeSprite, inactiveSprite;

    DESCRIBE_FIELDS(WidgetImageInteractableBinder, (WidgetBinder), myImage, activeSprite, inactiveSprite)
};

}  // namespace ZuStage
