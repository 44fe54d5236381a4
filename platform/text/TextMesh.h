#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Geometry.h"
#include "platform/text/fonts/FontMaterial.h"
#include "platform/text/layout/TextLayout.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Platform {

class DrawList;
struct Paint;

/// Which characters of a text are drawn, and how strongly. It never moves any of them.
struct TextVisibility {
    int characterLimit = std::numeric_limits<int>::max();
    std::vector<float> alphas;  // by character; those beyond its end are opaque

    float alphaOf(int character) const;
};

/// The quads of a laid-out text, with its glyphs rasterised at the size that they have on the screen.
class TextMesh {
public:
    struct Source {
        const ShapedText& text;
        const TextLayout& layout;
        const TextVisibility& visibility;
        const FontMaterial* material;
        Color color;
    };

    /// Anything in the source has changed, other than its colour.
    void invalidate() { builtScale = 0; }

    /// Builds the quads if it must. `boxToWorld` leads from the layout's positions to the world.
    void draw(DrawList& list, const Source& source, const Matrix& boxToWorld, Paint paint);

private:
    struct Layer {
        std::shared_ptr<const void> owner;  // keeps the texture alive
        const Texture* texture = nullptr;
        Mesh mesh;
    };

    /// One coat over all the glyphs. Lengths are in ems.
    struct Coat {
        Color color;
        float outline = 0;
        Vector2 offset{0, 0};
        bool isFace = false;
    };

    float chooseScale(float screenScale);
    void build(const Source& source);
    void addCoat(const Source& source, const Coat& coat);
    void addSprites(const Source& source);
    Mesh& meshFor(const std::shared_ptr<const void>& owner, const Texture* texture);

    std::vector<Layer> layers;  // back to front; those past layerCount only keep their memory
    std::size_t layerCount = 0;
    float builtScale = 0;  // glyph pixels to the unit; 0 if nothing is built
    Color builtColor;
    float lastScreenScale = 0;
    std::int64_t lastFrame = std::numeric_limits<std::int64_t>::min();
};

}  // namespace Platform
