/*
 * Moves the tower's camera up and down. Each frame of `onUpdate` lets one source move it: a
 * journey to one end comes first, then a drag, then the wheel, then the coasting left over from a
 * drag. They share `direction`, which is None unless a journey is under way, and `dragSpeed`, the
 * last movement per frame. Heights are those of the camera's centre, not of the edges of the view.
 */
#include "game/flow/camera/CameraController.h"

#include "game/flow/menu/MenuUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/tower/OrvaleController.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/device/Input.h"
#include "platform/scene/Time.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/core/Seq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/ui/core/panels/PopupPanelElement.h"

#include <algorithm>
#include <cmath>

namespace Kestin::Orvale {
namespace {

constexpr float cameraZ = -10;
constexpr float restingSpeed = 0.01f;
constexpr float wheelStep = 1.5f;  // per notch

Handle<CameraController> live;

int floorCount() {
    return OrvaleController::instance().getTotalFloorNum();
}

}  // namespace

REGISTER_COMPONENT(CameraController);

CameraController& CameraController::instance() {
    return *live;
}

void CameraController::onCreate() {
    if (live)
        EngineLog::logError("Duplicated CameraController Instance");
    live = *this;
    cam = getComponent<Camera>();
}

void CameraController::SetUpCamera() {
    if (TutorialController::isActive()) {
        moveTo(0);
    } else {
        // The camera may be gone by the next frame, so the task holds a handle and checks it. The
        // speed and direction below are reset at once, before that task runs.
        NextFrame::execute([self = Handle<CameraController>(*this)] {
            if (self)
                self->SetCameraToDestination(Direction::Upward);
        });
    }
    dragSpeed = 0;
    direction = Direction::None;
}

void CameraController::SetCameraToDestination(Direction destination) {
    if (destination != Direction::None)
        moveTo(destination == Direction::Upward ? topDestination() : bottomDestination());
}

void CameraController::TryToGoDown() {
    if (direction == Direction::None)
        GoToBottom();
}

float CameraController::topDestination() const {
    return topOffsetY - cam->orthographicSize();
}

float CameraController::bottomDestination() const {
    const UserProfileController& profile = UserProfileController::instance();
    // Floors count from 0, so the number of unlocked floors is also the index of the first locked
    // one. With 3 of 10 unlocked the camera may go down as far as floor 3, the fourth.
    const int unlocked = profile.unlockedFloorRecordByWorldMap()->at(profile.mapID())->Count();
    if (unlocked < 1)
        return topDestination();
    if (unlocked >= floorCount())
        return lowestHeight();
    return std::min(topDestination(), heightAbove(unlocked));
}

float CameraController::ClampYPos(float y) const {
    // The lower limit is applied last and wins if the two cross, as when the floors take up less
    // height than the view.
    return std::max(lowestHeight(), std::min(y, topDestination()));
}

float CameraController::heightAbove(int floor) const {
    // Puts the lower edge of the view `bottomOffsetY` below the floor. With a half height of 5, a
    // floor at 20 and an offset of 2, the centre is at 23 and the edge at 18.
    return cam->orthographicSize() + OrvaleController::instance().getFloorTransformPos(floor).y - bottomOffsetY;
}

float CameraController::lowestHeight() const {
    return floorCount() < 2 ? topDestination() : heightAbove(floorCount() - 1);
}

void CameraController::onUpdate() {
    if (GameStateMachine::instance().currentState() != GameState::Battle ||
        !PopupPanelElement::popupUIStack().empty()) {
        // The drag is let go, but `direction` is kept, so a journey broken off by a popup goes on
        // once it is closed.
        drag.release();
        return;
    }
    if (direction != Direction::None) {
        travel();
        return;
    }

    const bool hasFloors = floorCount() > 0;
    MenuUIPanel::instance().SetActiveArrow(hasFloors && height() < topDestination(),
                                           hasFloors && height() > bottomDestination());
    if (!hasFloors)
        return;

    if (const std::optional<float> dragged = drag.step(*cam)) {
        // The movement of this frame is kept, so that the camera coasts on at that speed when the
        // drag ends.
        dragSpeed = *dragged;
        moveTo(ClampYPos(height() + dragSpeed));
    } else if (const float notches = Input::wheel().y; notches != 0) {
        dragSpeed = 0;
        moveTo(ClampYPos(height() + notches * wheelStep));
    } else if (std::abs(dragSpeed) > restingSpeed) {
        coast();
    }
}

void CameraController::startTravel(Direction towards) {
    direction = towards;
    MenuUIPanel::instance().SetActiveArrow(false, false);
}

void CameraController::travel() {
    // The number behind `direction` is the step for one frame, with its sign giving the way.
    const float next = ClampYPos(height() + static_cast<float>(direction));
    const bool arrived = direction == Direction::Downward ? next <= bottomDestination() : next >= topDestination();
    dragSpeed = 0;
    drag.release();
    // `direction` is cleared before the last move and its old value passed on, which sets the
    // camera exactly on its destination even if this step went past it.
    if (arrived)
        SetCameraToDestination(std::exchange(direction, Direction::None));
    else
        moveTo(next);
}

void CameraController::coast() {
    moveTo(ClampYPos(height() + dragSpeed));
    // Only the size of the speed shrinks, and the sign is put back afterwards. From -0.5 with a
    // loss of 0.1 it becomes -0.4; a loss greater than the speed gives 0, so the camera never
    // turns back.
    const float left = std::abs(dragSpeed) - weight * Time::deltaTime() * dragDec;
    dragSpeed = std::copysign(std::max(left, 0.0f), dragSpeed);
}

float CameraController::height() const {
    return transform().position().y;
}

void CameraController::moveTo(float y) {
    transform().setPosition({transform().position().x, y, cameraZ});
}

}  // namespace Kestin::Orvale
