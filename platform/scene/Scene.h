#pragma once

#include "platform/scene/Component.h"
#include "zuengine/foundation/logging/LogUtil.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Platform {

/// Runs code that is not the engine's own: an exception is logged and ends only that call.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        ZuEngine::LogUtil::logException(std::current_exception());
    }
}

struct RunningRoutine {
    Routine routine;
    const Component* owner;  // only compared
    bool ended = false;
};

/// The bookkeeping behind SceneObject, Component and FrameLoop, which are what other code uses: it owns every object
/// and knows which components run in which pass.
class Scene {
public:
    static Scene& instance();

    SceneObject& adopt(std::unique_ptr<SceneObject> object);
    std::uint64_t nextSerial() { return ++lastSerial; }
    void setIsRoot(SceneObject& object, bool isRoot);
    std::vector<SceneObject*> roots() const;
    std::size_t objectCount() const { return objects.size(); }

    void destroyLater(std::function<void()> destruction);
    /// Keeps a destroyed entity's memory until the end of the frame.
    void bury(SceneObject& object);
    void bury(std::unique_ptr<SceneEntity> entity);
    void finishDestruction();

    void schedule(Component& component);
    void unschedule(Component& component);
    void leave(Component& component, UpdatePass pass);
    /// Starts the components that wait for it, and those that they make. Answers whether there were any.
    bool drainStarts();
    void run(UpdatePass pass);

    RoutineHandle startRoutine(const Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void stepRoutines();

    void sendFocus(bool focused);
    void sendPause(bool paused);
    void sendQuit();

    std::string activeSceneName = "main";

private:
    using Roster = std::map<std::uint64_t, Component*>;  // in creation order

    void start(Component& component);
    void broadcast(const std::function<void(Component&)>& hook);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::map<std::uint64_t, SceneObject*> rootsByAge;
    std::vector<std::function<void()>> destructions;
    std::vector<std::unique_ptr<SceneEntity>> graveyard;

    std::array<Roster, 4> rosters;  // one per UpdatePass
    Roster awaitingStart;
    std::uint64_t removals = 0;  // tells a walk that its iterator may be gone
    std::uint64_t lastSerial = 0;

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace Platform
