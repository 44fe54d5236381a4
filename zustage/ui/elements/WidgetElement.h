/*
 * Writes colour, opacity and a multiplier for each as four separate properties, so that setting
 * one leaves the other three alone.
 */
#pragma once

#include "platform/scene/Geometry.h"
#include "zustage/ui/core/UIElement.h"

#include <string_view>

namespace ZuStage {

/// Any widget with a colour and an opacity.
class WidgetElement : public UIElement {
public:
    static constexpr std::string_view colorProperty = BinderProperty::color;
    static constexpr std::string_view alphaProperty = BinderProperty::alpha;
    // This key and the next are spelled out here and not taken from `BinderProperty`; a binder
    // must use exactly the same text.
    static constexpr std::string_view colorMultiplyProperty = "colorMultiply";
    static constexpr std::string_view alphaMultiplyProperty = "alphaMultiply";

    void setColor(Platform::Color color) { setProperty(colorProperty, color); }
    void setAlpha(float alpha) { setProperty(alphaProperty, alpha); }
    void setColorMultiply(float factor) { setProperty(colorMultiplyProperty, factor); }
    void setAlphaMultiply(float factor) { setProperty(alphaMultiplyProperty, factor); }
};

}  // namespace ZuStage
