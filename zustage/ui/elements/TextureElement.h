#pragma once

#include "zustage/ui/elements/SpriteElement.h"

#include <memory>
#include <string>
#include <utility>

namespace ZuStage {

/// A whole texture, loaded by its path.
class TextureElement : public ColorElement {
public:
    TextureElement() = default;
    explicit TextureElement(std::string path) { setTexture(std::move(path)); }

    void setTexture(std::string path) { setProperty(BinderProperty::texture2d, std::move(path)); }
};

/// A texture together with the parameters of its material.
class MaterialElement : public TextureElement {
public:
    MaterialElement();

    /// Publishes all the parameters set so far, so that a binder which starts late misses none.
    void setParameter(const std::string& name, Value value);
    void setTilingScale(std::string propertyName, Platform::Vector2 scale);
    void setTilingOffset(std::string propertyName, Platform::Vector2 offset);

private:
    std::shared_ptr<ZuEngine::SlotDictionary<std::string, Value>> parameterMap;
};

}  // namespace ZuStage
