#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class Material;

/// How a mesh is painted.
struct Paint {
    const Texture* texture = nullptr;  // null is plain colour; it must live until the frame has been drawn
    Color tint{1, 1, 1, 1};            // multiplies the vertex colours: this is where group alpha goes
    const Material* material = nullptr;
    bool additive = false;
};

/// Collects a frame's triangles, back to front, into as few draw calls as it can. Everything but the texture is
/// applied to the vertices, clipping included, and a mesh joins an earlier batch of its texture whenever it overlaps
/// nothing that was added in between.
class DrawList {
public:
    /// Screen pixels, y up; the colour has its alpha multiplied in.
    struct ScreenVertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
    };

    /// One draw call.
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<ScreenVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;  // the bounds of its meshes
        Rect bounds;                // around all of those
    };

    /// Starts a frame on a screen of that size.
    void reset(Vector2 screenSize);

    /// Covers the whole screen. An opaque colour replaces all that was added before, and costs no draw call.
    void fill(Color color);

    /// For the draw pass: how the world maps to the screen for what follows. It also drops all clips.
    void setView(const Matrix& worldToScreen);

    /// How many screen pixels one unit covers, for choosing the size of glyphs.
    float pixelsPerUnit(const Matrix& localToWorld) const;

    /// The same placement, moved by less than a pixel so that its origin lies on a corner of the screen's pixels.
    Matrix snappedToPixels(Matrix localToWorld) const {
        const Vector2 origin(view * localToWorld[3]);
        localToWorld[3] += Vector4(glm::inverse(glm::mat2(view)) * (glm::round(origin) - origin), 0, 0);
        return localToWorld;
    }

    /// Whether any of the area would pass the screen's edges and the present clip.
    bool isVisible(const Rect& area, const Matrix& localToWorld) const;

    void add(const Mesh& mesh, const Matrix& localToWorld, const Paint& paint = {});

    /// Until the matching pop, draws only inside the upright screen rectangle around `area`. Clips nest.
    void pushClip(const Rect& area, const Matrix& localToWorld);
    void popClip();

    /// The screen is cleared to the background, and then the batches are drawn in order.
    Color background() const { return background_; }
    std::span<const Batch> batches() const { return {batches_.data(), batchCount}; }

private:
    Rect visibleArea() const { return clips.empty() ? screen : clips.back(); }
    Batch& batchFor(const Texture* texture, const Rect& bounds);

    Color background_ = Color::black();
    Matrix view{1};
    Rect screen;
    std::vector<Rect> clips;
    std::vector<Batch> batches_;  // those past batchCount only keep their memory
    std::size_t batchCount = 0;
    Mesh scratch;
};

}  // namespace Platform
