#include "game/flow/camera/CameraDrag.h"

#include "platform/device/Input.h"

namespace Kestin::Orvale {
namespace {

/// World units to a drag as long as the screen is wide.
constexpr float dragSpeedLimitMultiplier = 5.2697368f;

}  // namespace

std::optional<float> CameraDrag::step(const Camera& camera) {
    if (!Input::pointerHeld()) {
        release();
        return std::nullopt;
    }
    const Vector2 pointer = Input::pointerPosition();
    const Vector2 from = Input::pointerWentDown() ? pointer : dragOrigin.value_or(pointer);
    dragOrigin = pointer;
    const float dragSpeedLimit = dragSpeedLimitMultiplier / camera.aspect();
    return camera.screenToViewportPoint(from - pointer).y * dragSpeedLimit;
}

}  // namespace Kestin::Orvale
