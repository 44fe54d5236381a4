/*
 * Keeps a short list of log lines and draws it as labels through one component that outlives scene
 * changes. The lines live apart from that component, so they can be logged before it exists;
 * logging and clearing both create it if needed.
 */
#include "zustage/services/util/GUIDebug.h"

#include "platform/render/DebugShapes.h"

#include <fmt/format.h>

namespace ZuStage {

using namespace Platform;

namespace {

constexpr std::size_t maxLines = 21;

struct ScreenLog {
    std::deque<std::string> lines;
    Handle<GUIDebug> drawer;
};

ScreenLog& screenLog() {
    static auto& log = *new ScreenLog;
    return log;
}

}  // namespace

void GUIDebug::LogString(std::initializer_list<std::string> parts) {
    auto& shown = screenLog().lines;
    // Lines are added only here, one at a time, so the list never exceeds the limit: the 22nd line
    // pushes out the first.
    if (shown.size() == maxLines)
        shown.pop_front();
    shown.push_back(fmt::to_string(fmt::join(parts, ", ")));
    CreateInstance();
}

void GUIDebug::Clear() {
    screenLog().lines.clear();
    CreateInstance();
}

const std::deque<std::string>& GUIDebug::lines() {
    return screenLog().lines;
}

void GUIDebug::CreateInstance() {
    if (screenLog().drawer)
        return;
    SceneObject& object = SceneObject::create("_GUIDebug");
    object.keepAcrossScenes();
    screenLog().drawer = object.addComponent<GUIDebug>();
}

void GUIDebug::DrawBounds(Vector3 center, Vector3 size) {
    // Takes signs and gives a corner: for centre (10, 20) and size (4, 2), corner(-1, -1) lies at
    // (8, 19). The size's z plays no part.
    const auto corner = [&](float x, float y) { return center + Vector3(x, y, 0) * size / 2.f; };
    constexpr Color red{1, 0, 0, 1};
    DebugShapes::drawLine(corner(-1, -1), corner(1, -1), red);
    DebugShapes::drawLine(corner(-1, -1), corner(-1, 1), red);
    DebugShapes::drawLine(corner(1, -1), corner(1, 1), red);
    DebugShapes::drawLine(corner(-1, 1), corner(1, 1), red);
}

void GUIDebug::onGui() {
    for (const std::string& line : lines())
        label(line);
}

}  // namespace ZuStage
