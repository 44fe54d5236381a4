#pragma once

#include "platform/assets/SceneTemplate.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <string>

namespace Testing {

/// An overlay canvas made from template text and worked with real input events. A test fails if anything is logged as
/// an exception, since the engine swallows those of hooks and handlers. Each test starts as a new scene would, with
/// none of the objects that a test before it made, at the usual pace, on the screen that the game starts with, and
/// leaves them so.
class CanvasFixture : public testing::Test {
protected:
    using Vector2 = Platform::Vector2;

    CanvasFixture() { leaveScene(); }
    ~CanvasFixture() override { leaveScene(); }

    void TearDown() override { EXPECT_THAT(log.exceptions(), testing::IsEmpty()); }

    static Platform::SceneObject& make(const std::string& node, Platform::Transform* parent = nullptr) {
        return Platform::SceneTemplate::fromXml("<template>" + node + "</template>")->instantiate(parent);
    }
    void show(const std::string& nodes) {
        canvas = make("<node name='canvas' size='540 960'><Canvas/>" + nodes + "</node>");
        frame();
    }

    /// The first object of that name on the canvas.
    Platform::SceneObject& node(std::string_view name) const {
        for (Platform::SceneObject* object : canvas->subtree())
            if (object->name() == name)
                return *object;
        throw std::invalid_argument("no node " + std::string(name));
    }
    template <class T>
    T& get(std::string_view name) const {
        return *Platform::Handle<T>(node(name).getComponent<T>());
    }
    Platform::RectTransform& rect(std::string_view name) const { return node(name).rectTransform(); }
    Vector2 centreOf(std::string_view name) const { return rect(name).worldBounds().center(); }

    /// Where an object lies in its parent, from the top left corner, with y pointing down.
    static Platform::Rect placeOf(const Platform::RectTransform& child) {
        const Platform::Rect& parent = child.parent()->asRect()->rect();
        const Platform::Rect& own = child.rect();
        return {child.localPosition().x + own.x - parent.x, parent.max().y - child.localPosition().y - own.max().y,
                own.width, own.height};
    }
    Platform::Rect placeOf(std::string_view name) const { return placeOf(rect(name)); }

    static void frame() { Platform::FrameLoop::runFrame(); }
    static void wait(double seconds) { Platform::FrameLoop::runFor(seconds); }
    static void send(Platform::InputEvent event) {
        Platform::Input::post(std::move(event));
        frame();
    }
    static void moveTo(Vector2 point) { send(Platform::InputEvent::pointerMove(point)); }
    static void press(Vector2 point) { send(Platform::InputEvent::pointerDown(point)); }
    static void release(Vector2 point) { send(Platform::InputEvent::pointerUp(point)); }
    static void tap(Vector2 point) {
        press(point);
        release(point);
    }
    /// Presses and moves in ten frames, and leaves the button held.
    static void pull(Vector2 from, Vector2 by) {
        press(from);
        for (int step = 1; step <= 10; ++step)
            moveTo(from + by * (static_cast<float>(step) / 10));
    }
    /// Lets go in mid-movement, unless told to rest first.
    static void drag(Vector2 from, Vector2 by, double rest = 0) {
        pull(from, by);
        wait(rest);
        release(from + by);
    }
    static void turnWheel(Vector2 point, float notches) {
        moveTo(point);
        send(Platform::InputEvent::wheelTurn({0, notches}));
    }

    LogCapture log;
    Platform::Handle<Platform::SceneObject> canvas;

private:
    /// Objects kept across scenes stay, as they do when the game loads a scene of its own.
    static void leaveScene() {
        for (Platform::SceneObject* root : Platform::SceneObject::roots())
            if (root->isAlive() && !root->sceneName().empty())
                root->destroyNow();
        Platform::Time::setTimeScale(1);
        Platform::Screen::setSize(540, 960);
        Platform::Screen::setSafeInsets(0, 0);
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    return glm::distance(glm::vec4(arg.x, arg.y, arg.width, arg.height), glm::vec4(x, y, width, height)) < 0.02f;
}

}  // namespace Testing
