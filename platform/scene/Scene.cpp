/*
 * Owns the scene objects and calls the components' hooks. One roster per update pass holds
 * components by serial, so hooks run in creation order, and a component gets onStart before its
 * first pass. Destruction is deferred: requests queue up, dead entities lie in the graveyard, and
 * finishDestruction empties both. Since hooks may add, remove or stop things, the walks use copies
 * or find their place again.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Transform.h"

namespace Platform {
namespace {

void step(RunningRoutine& running) {
    if (running.ended || !running.routine.step())
        return;
    running.ended = true;
    guarded([&] { running.routine.rethrowFailure(); });
}

}  // namespace

Scene& Scene::instance() {
    static auto& scene = *new Scene;
    return scene;
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
    SceneObject& adopted = *object;
    objects.emplace(&adopted, std::move(object));
    return adopted;
}

void Scene::setIsRoot(SceneObject& object, bool isRoot) {
    if (isRoot)
        rootsByAge.emplace(object.transform().serial, &object);
    else
        rootsByAge.erase(object.transform().serial);
}

std::vector<SceneObject*> Scene::roots() const {
    // A copy, so callers may destroy or move roots while they walk it.
    const auto values = rootsByAge | std::views::values;
    return {values.begin(), values.end()};
}

void Scene::destroyLater(std::function<void()> destruction) {
    destructions.push_back(std::move(destruction));
}

void Scene::bury(SceneObject& object) {
    bury(std::move(objects.extract(&object).mapped()));
}

void Scene::bury(std::unique_ptr<SceneEntity> entity) {
    graveyard.push_back(std::move(entity));
}

// Destroy hooks and destructors may both destroy more.
void Scene::finishDestruction() {
    while (!destructions.empty() || !graveyard.empty()) {
        // Takes the whole list, so that requests made meanwhile land in a fresh one for the next
        // round.
        for (const auto& destruction : std::exchange(destructions, {}))
            guarded(destruction);

        // The locals of a stopped routine may still point into its component.
        std::vector<std::shared_ptr<RunningRoutine>> ended;
        // Held here until the list is whole again, because destroying a coroutine's locals may run
        // code that touches the list.
        std::ranges::copy_if(routines, std::back_inserter(ended), &RunningRoutine::ended);
        std::erase_if(routines, [](const auto& routine) { return routine->ended; });
        ended.clear();

        std::exchange(graveyard, {}).clear();
    }
}

void Scene::schedule(Component& component) {
    if (!component.started)
        awaitingStart.emplace(component.serial, &component);
    // Bits count from Fixed: a component with passes 0b1011 has left Animate and is not put back
    // there.
    for (std::size_t pass = 0; pass < rosters.size(); ++pass)
        if (component.passes >> pass & 1)
            rosters[pass].emplace(component.serial, &component);
}

void Scene::unschedule(Component& component) {
    // Tells run that its iterator may point at an erased entry.
    ++removals;
    awaitingStart.erase(component.serial);
    for (std::size_t pass = 0; pass < rosters.size(); ++pass)
        if (component.passes >> pass & 1)
            rosters[pass].erase(component.serial);
}

void Scene::leave(Component& component, UpdatePass pass) {
    ++removals;
    component.passes &= ~(1 << static_cast<int>(pass));
    rosters[static_cast<int>(pass)].erase(component.serial);
}

void Scene::start(Component& component) {
    // Removed before the hook, so that drainStarts moves on even if onStart throws.
    awaitingStart.erase(component.serial);
    component.started = true;
    guarded([&] { component.onStart(); });
}

bool Scene::drainStarts() {
    const bool any = !awaitingStart.empty();
    // Begins again at the lowest serial each time, since onStart may add or remove entries.
    while (!awaitingStart.empty())
        start(*awaitingStart.begin()->second);
    return any;
}

void Scene::run(UpdatePass pass) {
    // Must keep the order of UpdatePass, whose value is the index.
    static constexpr std::array hooks{&Component::onFixedUpdate, &Component::onUpdate, &Component::onAnimate,
                                      &Component::onLateUpdate};
    drainStarts();
    const auto hook = hooks[static_cast<int>(pass)];
    const Roster& roster = rosters[static_cast<int>(pass)];
    const std::uint64_t newest = lastSerial;  // components made during the walk wait for the next one

    for (auto entry = roster.begin(); entry != roster.end() && entry->first <= newest;) {
        const std::uint64_t serial = entry->first, removalsBefore = removals;
        Component& component = *entry->second;
        // An earlier hook in this pass may have enabled it after the drain.
        if (!component.started)
            start(component);
        if (component.running)
            guarded([&] { (component.*hook)(); });
        // After a removal the place is found again by serial: with 3, 5 and 8 in the roster, if
        // the hook of 5 leaves the pass, upper_bound(5) gives 8.
        entry = removals == removalsBefore ? std::next(entry) : roster.upper_bound(serial);
    }
}

RoutineHandle Scene::startRoutine(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    // Listed before its first step, so that stopRoutines finds it even from within that step.
    routines.push_back(running);
    step(*running);
    return RoutineHandle(running);
}

void Scene::stopRoutines(const Component& owner) {
    // Only marks them, as the call may come from a routine that is still running.
    for (const auto& routine : routines)
        routine->ended |= routine->owner == &owner;
}

void Scene::stepRoutines() {
    drainStarts();
    // Routines started during the walk are not in the copy; startRoutine has already given them
    // their first step.
    const auto stepped = routines;  // also keeps the ended ones alive until the list is whole again
    for (const auto& routine : stepped)
        step(*routine);
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void Scene::broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> components;
    for (const SceneObject* root : roots())
        std::ranges::copy(root->getComponentsInChildren<Component>(), std::back_inserter(components));
    std::ranges::sort(components, {}, &Component::serial);

    // The state is checked right before each call, since an earlier hook may have deactivated or
    // destroyed the component.
    for (Component* component : components)
        if (component->created && !component->dying && component->sceneObject().activeInHierarchy())
            guarded([&] { hook(*component); });
}

void Scene::sendFocus(bool focused) {
    broadcast([focused](Component& component) { component.onApplicationFocus(focused); });
}

void Scene::sendPause(bool paused) {
    broadcast([paused](Component& component) { component.onApplicationPause(paused); });
}

void Scene::sendQuit() {
    broadcast([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace Platform
