/*
 * Parameters gather in one map that is handed out whole on each change, whereas tiling and offset
 * go out singly, each paired with a property name.
 */
#include "zustage/ui/elements/TextureElement.h"

namespace ZuStage {

// The map exists from construction, so `setParameter` can use it without a null check.
MaterialElement::MaterialElement() : parameterMap(std::make_shared<ZuEngine::SlotDictionary<std::string, Value>>()) {}

void MaterialElement::setParameter(const std::string& name, Value value) {
    parameterMap->set(name, std::move(value));
    setProperty(BinderProperty::materialParameter, MaterialParameters(parameterMap));
}

void MaterialElement::setTilingScale(std::string propertyName, Platform::Vector2 scale) {
    setProperty(BinderProperty::textureTiling, Named<Platform::Vector2>(std::move(propertyName), scale));
}

void MaterialElement::setTilingOffset(std::string propertyName, Platform::Vector2 offset) {
    setProperty(BinderProperty::textureOffset, Named<Platform::Vector2>(std::move(propertyName), offset));
}

}  // namespace ZuStage
