#pragma once

#include "game/Prelude.h"
#include "platform/scene/Geometry.h"
#include "zustage/ui/core/UIElement.h"

#include <functional>
#include <string>

namespace Kestin::Orvale {

/// An animated figure on a screen.
class UISkeletonModelElement : public UIElement {
public:
    /// The path of a pooled template with a SkeletonGraphicController.
    void setModel(std::string path) { setProperty(BinderProperty::modelPath, std::move(path)); }
    void clearModel() { setModel({}); }
    /// Reaches only a model that has arrived.
    void setSkin(std::string name) { setProperty(BinderProperty::skin, std::move(name)); }
    void setColor(float red, float green, float blue, float alpha) {
        setProperty(BinderProperty::color, Color{red, green, blue, alpha});
    }

    void playAnimation(std::string name, bool loop);
    /// Hears the end of every animation, and of every loop of one.
    void setAnimationEndCallBack(std::function<void(const std::string& animation)> action) {
        setCallback(BinderProperty::animationEndCallback, std::move(action));
    }
};

}  // namespace Kestin::Orvale
