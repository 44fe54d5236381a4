/*
 * Keeps a list of the enabled cameras and converts between world units and pixels. Enabling and
 * disabling maintain the list, and all hands out a sorted copy of it. The conversions read the
 * position, view size and screen size at each call, so there is no cached matrix to refresh.
 */
#include "platform/render/Camera.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<Camera*>& enabledCameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera::~Camera() {
    std::erase(enabledCameras(), this);
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = enabledCameras();
    // Being stable, the sort leaves cameras of equal depth in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth_);
    return cameras;
}

Camera* Camera::main() {
    for (Camera* camera : all()) {
        if (camera->sceneObject().tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    return Screen::aspect();
}

bool Camera::seesLayer(int layer) const {
    // A mask of 5 has bits 0 and 2 set, so it shows layers 0 and 2; the initial -1 shows all 32.
    // The layer must lie from 0 to 31.
    return (static_cast<unsigned>(cullingMask_) >> layer & 1) != 0;
}

Rect Camera::visibleArea() const {
    Vector2 center(transform().position());
    Vector2 halfSize(orthographicSize_ * aspect(), orthographicSize_);
    return Rect::fromCorners(center - halfSize, center + halfSize);
}

Matrix Camera::worldToScreen() const {
    // A screen 1000 pixels high with a half height of 5 gives 1000 / 10 = 100 pixels per unit. The
    // translation below then puts the camera's own position at the middle of the screen.
    float pixelsPerUnit = Screen::size().y / (2 * orthographicSize_);
    Matrix matrix(1);
    matrix[0].x = matrix[1].y = pixelsPerUnit;
    matrix[3] = Vector4(Screen::size() / 2.f - Vector2(transform().position()) * pixelsPerUnit, 0, 1);
    return matrix;
}

Vector2 Camera::worldToScreenPoint(Vector3 point) const {
    return Vector2(transformPoint(worldToScreen(), point));
}

Vector2 Camera::screenToWorldPoint(Vector2 pixel) const {
    Rect area = visibleArea();
    // Undoes worldToScreenPoint for x and y: pixel (0, 0) lands on the lower left corner of the
    // visible area.
    return area.min() + screenToViewportPoint(pixel) * area.size();
}

Vector2 Camera::screenToViewportPoint(Vector2 pixel) const {
    return pixel / Screen::size();
}

void Camera::onEnable() {
    enabledCameras().push_back(this);
}

void Camera::onDisable() {
    std::erase(enabledCameras(), this);
}

}  // namespace Platform
