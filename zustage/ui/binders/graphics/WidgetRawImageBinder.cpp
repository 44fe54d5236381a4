#include "zustage/ui/binders/graphics/WidgetRawImageBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/layout/AspectFitter.h"
#include "platform/device/EngineLog.h"

using namespace Platform;
using namespace ZuEngine;

namespace ZuStage {

namespace {

std::function<Future<WidgetRawImageBinder::TexturePtr>(const std::string&)> imageLoader;

}  // namespace

REGISTER_COMPONENT(WidgetRawImageBinder);
REGISTER_COMPONENT(WidgetAspectFittedRawImageBinder);
REGISTER_COMPONENT(WidgetRawImageMaterialBinder);

void WidgetRawImageBinder::setLoader(std::function<Future<TexturePtr>(const std::string&)> loader) {
    imageLoader = std::move(loader);
}

void WidgetRawImageBinder::changeTexture(const std::string& path) {
    if (!path.empty() && path == lastTextureName) {
        onUpdateTexture();
        dispatch(BinderProperty::textureCallback, texture());
        return;
    }
    textureSetter.clear();
    changeTexture2D(nullptr);
    lastTextureName.clear();
    if (path.empty())
        return;
    if (!imageLoader)
        throw NullReferenceException("No texture loader is installed.");
    textureSetter.setFuture(imageLoader(path), [this](const TexturePtr& loaded) { changeTexture2D(loaded); });
    lastTextureName = path;
}

void WidgetRawImageBinder::changeTexture2D(const TexturePtr& texture) {
    if (RawImage* image = require(myRawImage, "Raw Image")) {
        image->setTexture(texture);
        onUpdateTexture();
    }
}

void WidgetRawImageBinder::changeColor(Color color) {
    if (RawImage* image = require(myRawImage, "Raw Image")) {
        image->setColor(keepAlpha ? color.withAlpha(image->color().a) : color);
        cachedColor = color;
    }
}

void WidgetRawImageBinder::onCreate() {
    resolve(myRawImage);
    onUpdateTexture();
}

void WidgetRawImageBinder::onDestroy() {
    textureSetter.clear();
    WidgetBinder::onDestroy();
}

void WidgetRawImageBinder::monitorProperties() {
    WidgetBinder::monitorProperties();
    if (canChangeTexture)
        monitorProperty(BinderProperty::texture2d, &WidgetRawImageBinder::changeTexture);
    if (canChangeColor)
        monitorProperty(BinderProperty::color, &WidgetRawImageBinder::changeColor);
}

void WidgetRawImageBinder::onUpdateTexture() {
    if (setColors && myRawImage)
        myRawImage->setColor(texture() ? cachedColor : emptyColor);
}

void WidgetAspectFittedRawImageBinder::onUpdateTexture() {
    WidgetRawImageBinder::onUpdateTexture();
    const TexturePtr shown = texture();
    if (auto* fitter = getComponent<AspectFitter>(); fitter && shown)
        fitter->setAspectRatio(static_cast<float>(shown->width()) / static_cast<float>(shown->height()));
}

void WidgetRawImageMaterialBinder::changeParameter(const MaterialParameters& parameters) {
    if (!parameters)
        return;
    if (!myMaterial) {
        logMissing("Material");
        return;
    }
    for (const auto& [name, value] : *parameters) {
        if (const auto* number = value.tryAs<float>())
            myMaterial->setFloat(name, *number);
        else if (const auto* integer = value.tryAs<int>())
            myMaterial->setInt(name, *integer);
        else if (const auto* color = value.tryAs<Color>())
            myMaterial->setColor(name, *color);
        else if (const auto* vector = value.tryAs<Vector4>())
            myMaterial->setVector(name, *vector);
        else
            EngineLog::logError(formatText("Unknown Parameter Type: {0}", typeName(value.type())),
                                sceneObject().path());
    }
}

void WidgetRawImageMaterialBinder::onCreate() {
    WidgetRawImageBinder::onCreate();
    if (!myMaterial && myRawImage)
        myMaterial = myRawImage->material();
}

void WidgetRawImageMaterialBinder::monitorProperties() {
    WidgetRawImageBinder::monitorProperties();
    if (canChangeTilingScale && myMaterial)
        monitorProperty(BinderProperty::textureTiling,
                        [this](const Named<Vector2>& scale) { myMaterial->setTextureScale(scale.a(), scale.b()); });
    if (canChangeTilingOffset && myMaterial)
        monitorProperty(BinderProperty::textureOffset,
                        [this](const Named<Vector2>& shift) { myMaterial->setTextureOffset(shift.a(), shift.b()); });
    if (canChangeParameter)
        monitorProperty(BinderProperty::materialParameter, &WidgetRawImageMaterialBinder::changeParameter);
}

}  // namespace ZuStage
