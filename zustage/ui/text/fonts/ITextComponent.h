#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"

#include <memory>
#include <typeinfo>

namespace ZuStage {

/// What the font changer needs of a text component.
class ITextComponent {
public:
    virtual Platform::Component& objectRef() = 0;
    /// Which of a language's fonts it uses.
    virtual int fontTag() const = 0;
    virtual const std::type_info& fontType() const = 0;
    /// Throws InvalidCastException for an asset that is not of its font type.
    virtual void applyFont(const std::shared_ptr<Platform::Asset>& font) = 0;

protected:
    ~ITextComponent() = default;
};

}  // namespace ZuStage
