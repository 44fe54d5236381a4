#pragma once

#include "platform/scene/Geometry.h"

#include <string>
#include <string_view>

namespace ZuStage {

/// The text that a binder writes to, whichever renderer draws it.
class IZuText {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual Platform::Color color() const = 0;
    virtual void setColor(Platform::Color color) = 0;

protected:
    ~IZuText() = default;
};

/// A component that hears of every text written to the text component on its object.
class IZuTextEffect {
public:
    virtual void onChangeText(const std::string& text) = 0;

protected:
    ~IZuTextEffect() = default;
};

}  // namespace ZuStage
