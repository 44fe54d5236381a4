/*
 * Keeps the game's clocks and drives one frame from start to end. runFrame advances the clocks
 * first, then calls the scene's passes and the systems of each phase in a fixed order, and removes
 * destroyed objects last. The Time getters read the same clocks, so every hook in a frame gets the
 * same deltas. Focus, pause and quit go straight to the scene, outside that order.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/device/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {
namespace {

struct Clocks {
    double time = 0, fixedTime = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    std::int64_t frameCount = 0;
};

constinit Clocks clocks;
constinit bool quitting = false;

// A deque, because a system may add another while it runs.
std::deque<std::function<void()>>& systemsOf(FrameLoop::Phase phase) {
    static auto& systems = *new std::map<FrameLoop::Phase, std::deque<std::function<void()>>>;
    return systems[phase];
}

void runSystems(FrameLoop::Phase phase) {
    const auto& systems = systemsOf(phase);
    // The size is read again on each turn, so a system added to this phase during the walk still
    // runs in the same frame.
    for (std::size_t index = 0; index < systems.size(); ++index)
        guarded(systems[index]);
}

void advanceClocks(double elapsed) {
    const double counted = std::clamp<double>(elapsed, 0, Time::maximumDeltaTime);
    ++clocks.frameCount;
    // Realtime takes the whole gap, the other clocks only the clamped part. At a scale of 0.5, a
    // counted 0.02 s moves time by 0.01 s.
    FrameLoop::skipTime(elapsed);
    clocks.unscaledTime += counted;
    clocks.unscaledDeltaTime = static_cast<float>(counted);
    clocks.time += counted * clocks.timeScale;
    clocks.deltaTime = static_cast<float>(counted * clocks.timeScale);
}

}  // namespace

double Time::time() {
    return clocks.time;
}

float Time::deltaTime() {
    return clocks.deltaTime;
}

double Time::fixedTime() {
    return clocks.fixedTime;
}

double Time::unscaledTime() {
    return clocks.unscaledTime;
}

float Time::unscaledDeltaTime() {
    return clocks.unscaledDeltaTime;
}

double Time::realtimeSinceStartup() {
    return clocks.realtime;
}

std::int64_t Time::frameCount() {
    return clocks.frameCount;
}

float Time::timeScale() {
    return clocks.timeScale;
}

void Time::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0))
        throw ZuEngine::ArgumentOutOfRangeException("The time scale must not be negative.");
    clocks.timeScale = scale;
}

void FrameLoop::addSystem(Phase phase, std::function<void()> system) {
    systemsOf(phase).push_back(std::move(system));
}

void FrameLoop::runFrame(double elapsed) {
    Scene& scene = Scene::instance();
    advanceClocks(elapsed);
    Input::beginFrame();
    runSystems(Phase::Background);
    scene.drainStarts();
    runSystems(Phase::Input);
    // Catches up in whole steps, so a frame may run none or several. With a step of 0.02, time
    // 0.05 and fixedTime 0.02, one step leads to 0.04 and the rest waits.
    while (clocks.fixedTime + Time::fixedDeltaTime <= clocks.time) {
        clocks.fixedTime += Time::fixedDeltaTime;
        scene.run(UpdatePass::Fixed);
    }
    scene.run(UpdatePass::Update);
    scene.stepRoutines();
    scene.run(UpdatePass::Animate);
    scene.run(UpdatePass::Late);
    scene.drainStarts();
    // Layout may activate components; it repeats until no start was due, so that they have had
    // onStart before drawing.
    do
        runSystems(Phase::Layout);
    while (scene.drainStarts());
    runSystems(Phase::Draw);
    runSystems(Phase::End);
    scene.finishDestruction();
}

void FrameLoop::runFor(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames)
        runFrame();
}

void FrameLoop::skipTime(double seconds) {
    clocks.realtime += std::max(seconds, 0.0);
}

void FrameLoop::sendFocus(bool focused) {
    Scene::instance().sendFocus(focused);
}

void FrameLoop::sendPause(bool paused) {
    Scene::instance().sendPause(paused);
}

void FrameLoop::sendQuit() {
    // Set first, so that quit and destroy hooks can already see it.
    quitting = true;
    Scene& scene = Scene::instance();
    scene.sendQuit();
    for (SceneObject* root : scene.roots())
        root->destroy();
    scene.finishDestruction();
}

bool FrameLoop::isQuitting() {
    return quitting;
}

}  // namespace Platform
