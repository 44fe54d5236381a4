/*
 * Keeps the bounty fight's camera between two heights while the player drags it. The limits are
 * worked out from the view's size in `CheckCameraScrolling`, and must be worked out again if that
 * size changes.
 */
#include "game/flow/camera/BountyCameraController.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"

#include <algorithm>

namespace Kestin::Orvale {
namespace {

Handle<BountyCameraController> live;

}  // namespace

REGISTER_COMPONENT(BountyCameraController);

BountyCameraController& BountyCameraController::instance() {
    return *live;
}

void BountyCameraController::onCreate() {
    if (live)
        EngineLog::logError("Duplicated Bounty CameraController Instance");
    live = *this;
    if (!bountyCamera)
        bountyCamera = getComponent<Camera>();
    cameraStartingPos = transform().position();
}

void BountyCameraController::CheckCameraScrolling() {
    ResetCameraPosition();
    // Limits apply to the camera's centre, half a view from either edge. With offsets of 515.2 and
    // 495.2 and a half height of 5, it may move between 500.2 and 510.2.
    topLimit = topOffsetY - bountyCamera->orthographicSize();
    botLimit = bottomOffsetY + bountyCamera->orthographicSize();
    SetCameraControl(false);
}

void BountyCameraController::onUpdate() {
    if (const std::optional<float> dragged = drag.step(*bountyCamera)) {
        Vector3 position = transform().position();
        position.y = std::max(botLimit, std::min(position.y + *dragged, topLimit));
        transform().setPosition(position);
    }
}

}  // namespace Kestin::Orvale
