/*
 * Writes the focus, pause and quit calls as words into one list, so that a test can compare their
 * order, and counts frames beside it. The notes belong to the test and must outlive the component,
 * which holds a reference.
 */
#pragma once

#include "platform/scene/Component.h"
#include "zuengine/foundation/time/Clock.h"

#include <string>
#include <vector>

namespace Testing {

/// Notes what the scene is told of the player's coming and going.
class LifecycleProbe : public Platform::Component {
public:
    struct Notes {
        std::vector<std::string> hooks;
        ZuEngine::DateTime pausedAt, resumedAt;
        int frames = 0;
    };

    explicit LifecycleProbe(Notes& notes) : notes(notes) {}

private:
    void onUpdate() override { ++notes.frames; }
    void onApplicationFocus(bool focused) override { notes.hooks.emplace_back(focused ? "focus" : "unfocus"); }
    // The time is read from the engine's clock inside the hook, so it is what the scene itself
    // would see there.
    void onApplicationPause(bool paused) override {
        notes.hooks.emplace_back(paused ? "pause" : "resume");
        (paused ? notes.pausedAt : notes.resumedAt) = ZuEngine::Clock::utcNow();
    }
    void onApplicationQuit() override { notes.hooks.emplace_back("quit"); }

    Notes& notes;
};

}  // namespace Testing
