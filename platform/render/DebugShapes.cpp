/*
 * Gathers line segments during a frame and turns them into thin quads when it is drawn, and can
 * also put a white disc into the scene. The lines wait in one static list, which empties itself at
 * its first use in a new frame. They are added in world units, so the camera's view must already
 * be set on the draw list.
 */
#include "platform/render/DebugShapes.h"

#include "platform/device/Settings.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"

#include <limits>

namespace Platform::DebugShapes {
namespace {

const Setting<bool> linesAreShown("debugLines", false, "draw the lines that code marks the world with");

struct Line {
    Vector2 from, to;
    Color color;
};

std::vector<Line>& linesOfThisFrame() {
    static std::vector<Line> lines;
    static std::int64_t frame = 0;
    if (std::exchange(frame, Time::frameCount()) != Time::frameCount())
        lines.clear();
    return lines;
}

std::shared_ptr<Sprite> ballSprite() {
    constexpr int diameter = 64;
    constexpr float radius = diameter / 2.f;
    std::vector<Pixel> pixels;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre, so the rim is soft: at x 0, y 32 the distance is
            // 31.504, which gives coverage 0.496 and alpha 126.
            float coverage = std::clamp(radius - glm::length(Vector2(x, y) + 0.5f - radius), 0.f, 1.f);
            pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(coverage * 255)});
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(diameter, diameter, std::move(pixels)),
                                    Sprite::Shape{{0, 0, diameter, diameter}, diameter / canvasUnitsPerWorldUnit});
}

}  // namespace

void drawLine(Vector3 from, Vector3 to, Color color) {
    // Ends that differ only in z are one point here, and would have no direction to normalise.
    if (linesAreShown.value() && Vector2(from) != Vector2(to))
        linesOfThisFrame().push_back({from, to, color});
}

SpriteRenderer& createSphere() {
    auto& renderer = SceneObject::create("Sphere").addComponent<SpriteRenderer>();
    renderer.setSprite(ballSprite());
    renderer.setSortingOrder(std::numeric_limits<int>::max());
    return renderer;
}

void addLinesTo(DrawList& list) {
    Mesh mesh;
    for (const auto& [from, to, color] : linesOfThisFrame()) {
        // One screen pixel, in world units: 0.02 at 50 pixels per unit. The quad extends this far
        // to both sides, so lines stay two pixels wide at any zoom.
        Vector2 along = glm::normalize(to - from) / list.pixelsPerUnit(Matrix(1));
        Vector2 side(-along.y, along.x);
        mesh.addQuad({from - side, {}, color}, {from + side, {}, color}, {to + side, {}, color},
                     {to - side, {}, color});
    }
    list.add(mesh, Matrix(1));
}

}  // namespace Platform::DebugShapes
