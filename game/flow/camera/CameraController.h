#pragma once

#include "game/flow/camera/CameraDrag.h"
#include "platform/render/Camera.h"

namespace Kestin::Orvale {

enum class Direction { Downward = -1, None = 0, Upward = 1 };

/// The tower's camera. The player drags it up and down, and the left bar's arrows send it to the street or to the
/// lowest unlocked floor. Disabling the component freezes it. Lengths are world units.
class CameraController final : public Component {
public:
    /// Throws NullReferenceException until the battle scene is loaded.
    static CameraController& instance();

    /// For a world that has just been built.
    void SetUpCamera();
    /// At once.
    void SetCameraToDestination(Direction destination);

    // Travels, which the player cannot interrupt

    void GoToTop() { startTravel(Direction::Upward); }
    void GoToBottom() { startTravel(Direction::Downward); }
    /// Unless a travel is under way.
    void TryToGoDown();

    // Heights of the camera

    float topDestination() const;
    float bottomDestination() const;
    float ClampYPos(float y) const;

private:
    void onCreate() override;
    void onUpdate() override;

    void startTravel(Direction towards);
    void travel();
    void coast();
    float height() const;
    void moveTo(float y);
    /// The height from which the view ends just below that floor.
    float heightAbove(int floor) const;
    float lowestHeight() const;

    float topOffsetY = 9;         // the highest that the view's top edge goes
    float bottomOffsetY = 4.36f;  // kept in view below a floor's origin
    float dragDec = 3;
    float weight = 0.4f;

    Handle<Camera> cam;
    float dragSpeed = 0;                    // per frame
    Direction direction = Direction::None;  // of the travel under way
    CameraDrag drag;

    DESCRIBE_FIELDS(CameraController, (Component), topOffsetY, bottomOffsetY, dragDec, weight)
};

}  // namespace Kestin::Orvale
