/*
 * Shows coloured spheres at given places, creating each on the first use of its colour and
 * afterwards only moving it.
 */
#include "zustage/services/util/DebugUtil.h"

#include "platform/render/DebugShapes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace ZuStage::DebugUtil {

using namespace Platform;

namespace {

// Read at the moment a sphere is shown, so a change leaves spheres already in the world as they
// are.
Vector3 globalScale{0.5f};

SceneObject& sphereOf(Color color) {
    // Never deleted, so no destructor touches the handles while the program ends.
    static auto& spheres = *new std::map<std::array<float, 4>, Handle<SceneObject>>;
    const std::array channels{color.r, color.g, color.b, color.a};
    // A new colour gets an empty handle here, which the next step fills in place through the
    // reference. The key is the exact channel values, so colours that differ only in alpha have
    // separate spheres.
    Handle<SceneObject>& sphere = spheres[channels];
    if (!sphere) {
        SpriteRenderer& renderer = DebugShapes::createSphere();
        renderer.setColor(color);
        sphere = renderer.sceneObject();
        sphere->setName(fmt::format("debuggingSphere_({})", fmt::join(channels, ", ")));
        sphere->keepAcrossScenes();
    }
    return *sphere;
}

}  // namespace

void setGlobalScale(Vector3 scale) {
    globalScale = scale;
}

void showSphereAt(Vector3 position, Color color) {
    showSphereAt(position, color, globalScale, noRotation);
}

void showSphereAt(Vector3 position, Color color, Vector3 scale, Quaternion rotation) {
    SceneObject& sphere = sphereOf(color);
    sphere.transform().setLocalScale(scale);
    sphere.transform().setPosition(position);
    sphere.transform().setRotation(rotation);
    sphere.setActive(true);
}

}  // namespace ZuStage::DebugUtil
