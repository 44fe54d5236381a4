#pragma once

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Testing {

/// The scene, the screen, the time scale and what the pointer and keys hold all outlive a test, and the tests of one
/// process share them. Held by a test, this starts it as a new scene would, with none of the objects that a test before
/// it made, at the usual pace, on the screen that the game starts with, with nothing held and the pointer off the
/// screen, and leaves them so. Objects kept across scenes stay, as they do when the game loads a scene of its own.
class FreshScene {
public:
    FreshScene() {
        leaveScene();
        Platform::FrameLoop::runFrame();  // which hears of the release and buries the dead
    }
    ~FreshScene() { leaveScene(); }
    FreshScene(const FreshScene&) = delete;
    FreshScene& operator=(const FreshScene&) = delete;

private:
    static void leaveScene() {
        for (Platform::SceneObject* root : Platform::SceneObject::roots())
            if (root->isAlive() && !root->sceneName().empty())  // a root's hooks may destroy other roots
                root->destroyNow();
        Platform::SceneObject::setActiveSceneName("main");
        Platform::Time::setTimeScale(1);
        Platform::Screen::setSize(540, 960);
        Platform::Screen::setSafeInsets(0, 0);
        Platform::Input::releaseAll();
        Platform::Input::post(Platform::InputEvent::pointerLeave());
    }
};

}  // namespace Testing
