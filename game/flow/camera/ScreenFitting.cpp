// Small components that keep a template right on every shape of screen.

#include "game/Prelude.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/Canvas.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

#include <cmath>

namespace Kestin::Orvale {
namespace {

/// Keeps the width that a camera sees the same, whatever the window is resized to.
class CameraResizer final : public Component {
    void onCreate() override {
        if (!cam)
            cam = getComponent<Camera>();
    }
    void onStart() override { resizeOrthoSize(); }
    void onUpdate() override { resizeOrthoSize(); }

    void resizeOrthoSize() { cam->setOrthographicSize(defaultAspect / cam->aspect() * defaultOrthoSize); }

    Handle<Camera> cam;
    float defaultAspect = 0.5625f;
    float defaultOrthoSize = 8.55f;

    DESCRIBE_FIELDS(CameraResizer, (Component), cam, defaultAspect, defaultOrthoSize)
};

/// Moves the edges of its rectangle down, clear of a notch. They are drawn with a margin, and so move by the
/// difference between that and the notch.
class AvoidNotchScript final : public Component {
public:
    static constexpr bool needsRect = true;

private:
    static constexpr int marginPixels = 25;

    void onCreate() override {
        const Screen::Area safeArea = Screen::safeArea();
        nudgeBy(static_cast<float>(Screen::height() - (safeArea.y + safeArea.height) - marginPixels));
    }

    void nudgeBy(float pixels) {
        RectTransform& rect = rectTransform();
        const Vector2 nudge{0, std::abs(pixels) / Canvas::screenScale()};
        if (moveUpper)
            rect.setOffsetMax(rect.offsetMax() - nudge);
        if (moveLower)
            rect.setOffsetMin(rect.offsetMin() - nudge);
    }

    bool moveUpper = true;
    bool moveLower = false;

    DESCRIBE_FIELDS(AvoidNotchScript, (Component), moveUpper, moveLower)
};

/// A hint that there is more to the left, which goes for good once the content has been scrolled back.
class LeftArrowController final : public Component {
    static constexpr float scrolledBackX = -300;

    void onUpdate() override {
        if (contentPos->anchoredPosition().x > scrolledBackX)
            sceneObject().setActive(false);
    }

    Handle<RectTransform> contentPos;

    DESCRIBE_FIELDS(LeftArrowController, (Component), contentPos)
};

REGISTER_COMPONENT(CameraResizer);
REGISTER_COMPONENT(AvoidNotchScript);
REGISTER_COMPONENT(LeftArrowController);

}  // namespace
}  // namespace Kestin::Orvale
