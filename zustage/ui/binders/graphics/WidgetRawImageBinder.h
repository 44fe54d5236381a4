#pragma once

#include "platform/canvas/graphics/RawImage.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zustage/ui/core/WidgetBinder.h"

#include <functional>
#include <memory>
#include <string>

namespace ZuStage {

/// Loads the texture at the path in "texture2d" into a raw image, which has `emptyColor` while it shows none.
class WidgetRawImageBinder : public WidgetBinder {
public:
    using TexturePtr = std::shared_ptr<Platform::Texture>;

    /// The game installs it at start-up.
    static void setLoader(std::function<ZuEngine::Future<TexturePtr>(const std::string&)> loader);

    /// The same path again loads nothing, and hands the texture to "textureCallback".
    void changeTexture(const std::string& path);
    void changeTexture2D(const TexturePtr& texture);
    void changeColor(Platform::Color color);

protected:
    void onCreate() override;
    void onDestroy() override;
    void monitorProperties() override;
    virtual void onUpdateTexture();

    /// Null while none is shown.
    TexturePtr texture() const { return myRawImage ? myRawImage->texture() : nullptr; }

    Platform::Handle<Platform::RawImage> myRawImage;

private:
    bool canChangeTexture = true;
    bool canChangeColor = true;
    bool keepAlpha = true;  // of the picture, when a colour arrives
    bool setColors = true;  // to `cachedColor` or `emptyColor`, at every change of the texture
    Platform::Color emptyColor = Platform::Color::clear();
    Platform::Color cachedColor;

    std::string lastTextureName;
    ZuEngine::FutureControl<TexturePtr> textureSetter;

    DESCRIBE_FIELDS(WidgetRawImageBinder, (WidgetBinder), myRawImage, canChangeTexture, canChangeColor, keepAlpha,
                    setColors, emptyColor, cachedColor)
};

/// Also gives the texture's proportions to the AspectFitter on its object.
class WidgetAspectFittedRawImageBinder : public WidgetRawImageBinder {
protected:
    void onUpdateTexture() override;
};

/// Also sets the parameters of a material, which changes everything that is drawn with it.
class WidgetRawImageMaterialBinder : public WidgetRawImageBinder {
public:
    /// Takes floats, ints, colours and Vector4s.
    void changeParameter(const MaterialParameters& parameters);

protected:
    void onCreate() override;
    void monitorProperties() override;

private:
    std::shared_ptr<Platform::Material> myMaterial;  // the raw image's, unless set
    bool canChangeTilingScale = false;
    bool canChangeTilingOffset = false;
    bool canChangeParameter = false;

    DESCRIBE_FIELDS(WidgetRawImageMaterialBinder, (WidgetRawImageBinder), myMaterial, canChangeTilingScale,
                    canChangeTilingOffset, canChangeParameter)
};

}  // namespace ZuStage
