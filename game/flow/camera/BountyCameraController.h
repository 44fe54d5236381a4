#pragma once

#include "game/flow/camera/CameraDrag.h"
#include "platform/scene/Transform.h"

namespace Kestin::Orvale {

/// The camera of the bounty fight. It stands still unless it is handed to the player, who can then drag it.
class BountyCameraController final : public Component {
public:
    /// Throws NullReferenceException while there is no such scene.
    static BountyCameraController& instance();

    /// Puts the camera back, works its limits out and takes it away from the player.
    void CheckCameraScrolling();
    void ResetCameraPosition() { transform().setPosition(cameraStartingPos); }
    void SetCameraControl(bool allowed) { setEnabled(allowed); }

private:
    void onCreate() override;
    void onStart() override { CheckCameraScrolling(); }
    void onUpdate() override;

    // The world heights that the edges of the view may reach
    float topOffsetY = 515.2f;
    float bottomOffsetY = 495.2f;

    Handle<Camera> bountyCamera;
    Vector3 cameraStartingPos{};
    float topLimit = 0;
    float botLimit = 0;
    CameraDrag drag;

    DESCRIBE_FIELDS(BountyCameraController, (Component), bountyCamera, topOffsetY, bottomOffsetY)
};

}  // namespace Kestin::Orvale
