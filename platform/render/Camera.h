#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <vector>

namespace Platform {

/// An orthographic view along the z axis that fills the screen. Cameras draw in the order of their depth.
class Camera : public Component {
public:
    ~Camera() override;

    /// The active and enabled cameras, lowest depth first.
    static std::vector<Camera*> all();

    /// The first of them that is tagged "MainCamera", or null.
    static Camera* main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float aspect() const;

    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }

    /// One bit for each layer that it draws.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    bool seesLayer(int layer) const;

    /// Painted over the whole screen first; a transparent one leaves what earlier cameras drew.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }

    Matrix worldToScreen() const;
    Rect visibleArea() const;
    Vector2 worldToScreenPoint(Vector3 point) const;
    Vector2 screenToWorldPoint(Vector2 pixel) const;

    /// (0, 0) is the bottom left of the screen and (1, 1) its top right.
    Vector2 screenToViewportPoint(Vector2 pixel) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5;
    float depth_ = 0;
    int cullingMask_ = -1;
    Color backgroundColor_{0, 0, 0, 0};

    DESCRIBE_FIELDS(Camera, (Component), orthographicSize_, depth_, cullingMask_, backgroundColor_)
};

}  // namespace Platform
