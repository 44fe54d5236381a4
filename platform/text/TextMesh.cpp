/*
 * Turns a laid-out text into textured quads and adds them to the draw list. draw() picks a raster
 * scale and calls build() only when that scale or the opaque colour differs from what was built;
 * otherwise the kept layers are drawn again. build() lays down shadow, outline, face and sprites
 * in that order, and meshFor() splits them into layers wherever the texture changes. Glyphs are
 * placed in pixels at the built scale, then divided back into canvas units.
 */
#include "platform/text/TextMesh.h"

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/text/fonts/GlyphPages.h"

#include <cmath>

namespace Platform {
namespace {

constexpr float largestRaster = 256;    // pixels to the em; larger text is stretched
constexpr float finePlacingBelow = 40;  // pixels to the em; smaller glyphs are placed to half a pixel

bool isSameScale(float a, float b) {
    // Within a thousandth of b, which must be positive; a scale of 0 for a matches none.
    return std::abs(a - b) <= b * 0.001f;
}

}  // namespace

float TextVisibility::alphaOf(int character) const {
    // The limit wins over a character's own alpha. With limit 3 and alphas {1, 0.5}, characters 0
    // to 3 give 1, 0.5, 1 and 0.
    if (character >= characterLimit)
        return 0;
    return character < std::ssize(alphas) ? alphas[character] : 1;
}

void TextMesh::draw(DrawList& list, const Source& source, const Matrix& boxToWorld, Paint paint) {
    const float screenScale = list.pixelsPerUnit(boxToWorld);
    // Fading goes through the tint, so that it rebuilds nothing.
    paint.tint.a *= source.color.a;
    // Written as a negation so that NaN is turned away too.
    if (!(screenScale > 0) || paint.tint.a <= 0)
        return;

    // At font size 64 the cap is 256 / 64 = 4 pixels per unit, so a screen scale of 6 draws glyphs
    // made for 4.
    const float scale = std::min(chooseScale(screenScale), largestRaster / source.layout.fontSize);
    if (!isSameScale(builtScale, scale) || builtColor != source.color.withAlpha(1)) {
        builtScale = scale;
        builtColor = source.color.withAlpha(1);
        build(source);
    }

    // Snapping helps only when glyph pixels match screen pixels one to one.
    const Matrix placement = isSameScale(builtScale, screenScale) ? list.snappedToPixels(boxToWorld) : boxToWorld;
    for (const Layer& layer : std::span(layers).first(layerCount)) {
        paint.texture = layer.texture;
        list.add(layer.mesh, placement, paint);
    }
}

/// A text at rest gets glyphs of its exact size. One that is growing or shrinking makes do with a few sizes, or every
/// frame of a tween would rasterise a new set.
float TextMesh::chooseScale(float screenScale) {
    // Changing means drawn in the previous frame at another scale. A text that returns after a gap
    // counts as at rest.
    const bool isChanging = lastFrame == Time::frameCount() - 1 && !isSameScale(lastScreenScale, screenScale);
    lastFrame = Time::frameCount();
    lastScreenScale = screenScale;
    if (!isChanging)
        return screenScale;
    // Built at 1, a text growing to 1.1 keeps its glyphs, as 1 lies between 0.935 and 1.65. At 1.2
    // the lower bound is 1.02, so a new size is chosen.
    if (builtScale > screenScale * 0.85f && builtScale < screenScale * 1.5f)
        return builtScale;
    // Rounds up to a half power of two, so glyphs are shrunk rather than stretched: 1.2 gives
    // about 1.41.
    return std::max(0.5f, std::exp2(std::ceil(std::log2(screenScale) * 2) / 2));
}

void TextMesh::build(const Source& source) {
    static const FontMaterial plain;
    const FontMaterial& material = source.material ? *source.material : plain;

    layerCount = 0;
    // Coat by coat, so that no letter's outline covers its neighbour.
    if (material.shadowColor.a > 0)
        addCoat(source, {material.shadowColor, material.outlineWidth + material.shadowSpread, material.shadowOffset});
    if (material.outlineWidth > 0)
        addCoat(source, {material.outlineColor, material.outlineWidth});
    addCoat(source, {.color = material.faceColor, .isFace = true});
    addSprites(source);

    // Unused layers let go of their pages and sprites but stay in place for the next build.
    for (Layer& spare : std::span(layers).subspan(layerCount))
        spare.owner.reset();
}

void TextMesh::addCoat(const Source& source, const Coat& coat) {
    const float em = source.layout.fontSize * builtScale;
    const float stepsPerPixel = em < finePlacingBelow ? 2 : 1;
    // Rounded once for the whole coat, so that each letter's shadow is shifted by the same whole
    // pixels.
    const Vector2 coatOffset = glm::round(coat.offset * em);

    for (const auto& [cluster, position] : source.layout.placements) {
        const Color own = source.text.styled.styles[cluster.firstCharacter].color.value_or(builtColor);
        // Only the face takes on the letter's colour; other coats follow its alpha alone.
        Color color = coat.isFace ? coat.color * own : coat.color.withAlpha(coat.color.a * own.a);
        color.a *= source.visibility.alphaOf(cluster.firstCharacter);
        if (color.a <= 0)
            continue;

        const Vector2 pen = Vector2(position.x * builtScale, std::round(position.y * builtScale)) + coatOffset;
        for (const ShapedText::Glyph& glyph : source.text.glyphsOf(cluster)) {
            // With two steps, 10.3 becomes 10.5: the image is made for a fraction of 0.5 and
            // placed at pixel 10. With one step the fraction is 0.
            const float x = std::round((pen.x + glyph.offset.x * em) * stepsPerPixel) / stepsPerPixel;
            const auto& image =
                GlyphPages::instance().find(*glyph.face, glyph.index, {em, coat.outline * em, x - std::floor(x)});
            if (!image.page)
                continue;

            const Vector2 size(image.region.width, image.region.height);
            const Vector2 topLeft(std::floor(x) + image.left, pen.y + std::round(glyph.offset.y * em) + image.top);
            // Rectangles start at the bottom left, while image rows run downwards, hence the
            // height taken off here and added to the first texture coordinate below.
            const Vector2 corner = (topLeft - Vector2(0, size.y)) / builtScale;
            const Vector2 texel(image.region.x, image.region.y);
            constexpr float pageSize = GlyphPages::pageSize;
            meshFor(image.page, image.page.get())
                .addRect(Rect::fromCorners(corner, corner + size / builtScale), color,
                         (texel + Vector2(0, size.y)) / pageSize, (texel + Vector2(size.x, 0)) / pageSize);
        }
    }
}

void TextMesh::addSprites(const Source& source) {
    const float em = source.layout.fontSize;
    for (const auto& [cluster, position] : source.layout.placements) {
        const auto& sprite = source.text.styled.styles[cluster.firstCharacter].sprite;
        const float alpha = source.visibility.alphaOf(cluster.firstCharacter);
        // A sprite's cluster that has glyphs was already drawn by addCoat().
        if (!sprite || cluster.glyphCount > 0 || alpha <= 0)
            continue;
        const Rect area{position.x + ShapedText::spriteMargin * em, position.y + ShapedText::spriteBottom * em,
                        (cluster.advance - 2 * ShapedText::spriteMargin) * em, ShapedText::spriteHeight * em};
        meshFor(sprite, sprite->texture()).addSprite(*sprite, area, Color::white().withAlpha(alpha));
    }
}

Mesh& TextMesh::meshFor(const std::shared_ptr<const void>& owner, const Texture* texture) {
    // Only the last layer is compared, which keeps the drawing order: textures A, B, A make three
    // layers. Use the returned mesh at once, since a later call may move the layers.
    if (layerCount == 0 || layers[layerCount - 1].texture != texture) {
        if (layerCount == layers.size())
            layers.emplace_back();
        Layer& layer = layers[layerCount++];
        layer.owner = owner;
        layer.texture = texture;
        layer.mesh.clear();
    }
    return layers[layerCount - 1].mesh;
}

}  // namespace Platform
