#pragma once

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <string>

namespace Testing {

/// The scene, the screen, the time scale and what the pointer and keys hold all outlive a test, and the tests of one
/// process share them. Held by a test, this starts it with none of the objects of a scene, nothing held and the pointer
/// off the screen, as a window that has just opened, and leaves it so at the end, with the screen, the time scale and
/// the active scene's name put back as they were. What is kept across scenes stays, as it does when the game loads a
/// scene in place of another.
class FreshScene {
public:
    FreshScene() {
        empty();
        Platform::FrameLoop::runFrame();  // which hears of the release and buries the dead
    }
    ~FreshScene() {
        empty();
        Platform::Screen::setSize(size.x, size.y);
        Platform::Screen::setSafeInsets(size.y - safe.y - safe.height, safe.y);
        Platform::Time::setTimeScale(timeScale);
        Platform::SceneObject::setActiveSceneName(activeScene);
    }
    FreshScene(const FreshScene&) = delete;
    FreshScene& operator=(const FreshScene&) = delete;

private:
    static void empty() {
        for (Platform::SceneObject* root : Platform::SceneObject::roots())
            if (root->isAlive() && !root->sceneName().empty())  // a root's hooks may destroy other roots
                root->destroyNow();
        Platform::Input::releaseAll();
        Platform::Input::post(Platform::InputEvent::pointerLeave());
    }

    glm::ivec2 size = Platform::Screen::size();
    Platform::Screen::Area safe = Platform::Screen::safeArea();
    float timeScale = Platform::Time::timeScale();
    std::string activeScene = Platform::SceneObject::activeSceneName();
};

}  // namespace Testing
