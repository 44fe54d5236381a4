/*
 * Builds the mesh of a picture in one of several ways and, for a filled one, cuts it down to the
 * filled part. addPicture() lays out the whole picture and cutToFill() clips it afterwards, so
 * filling does not depend on the layout. The hit test uses the same addPicture() to find which
 * pixel lies under a point.
 */
#include "platform/canvas/graphics/Image.h"

#include "platform/assets/ComponentRegistry.h"

#include <numbers>

namespace Platform {
namespace {

// The smaller ratio decides, and the pivot shares out the space left over. A shape of 50 by 50 in
// an area of 200 by 100 has ratios 4 and 2, so it becomes 100 by 100; a pivot of 0.5 leaves 50
// free on each side.
Rect fitInto(const Rect& area, Vector2 shape, Vector2 pivot) {
    const Vector2 fits = area.size() / shape;
    const Vector2 size = shape * std::min(fits.x, fits.y);
    const Vector2 min = area.min() + (area.size() - size) * pivot;
    return Rect::fromCorners(min, min + size);
}

/// The part of a mesh between two clock hands that are at most half a turn apart.
Mesh wedgeOf(Mesh mesh, Vector2 centre, float fromTurns, float toTurns, float sense) {
    // The direction in which a hand moves, clockwise from twelve o'clock for a `sense` of 1. At 0
    // turns it is (1, 0), so the first clip keeps the right half; a `sense` of -1 mirrors that to
    // the left.
    const auto ahead = [sense](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vector2(sense * std::cos(angle), -std::sin(angle));
    };
    mesh.clip(centre, ahead(fromTurns));
    mesh.clip(centre, -ahead(toTurns));
    return mesh;
}

/// The texture coordinates that the mesh shows at a point, if it covers it.
std::optional<Vector2> uvAt(const Mesh& mesh, Vector2 point) {
    // Lets a point on the edge shared by two triangles count despite rounding, instead of falling
    // between them.
    constexpr float seam = 1e-4f;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[first]];
        const Vertex& b = mesh.vertices[mesh.indices[first + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[first + 2]];
        const glm::mat2 edges(b.position - a.position, c.position - a.position);
        // A triangle without area has no inverse and covers nothing.
        if (glm::determinant(edges) == 0)
            continue;
        const Vector2 weights = glm::inverse(edges) * (point - a.position);
        if (weights.x >= -seam && weights.y >= -seam && weights.x + weights.y <= 1 + seam)
            return a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(SlicedFilledImage);

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_)
        return;
    change(sprite_, std::move(sprite));
    markLayoutDirty();
}

void Image::setType(Type type) {
    change(type_, type);
    markLayoutDirty();
}

void Image::setFillAmount(float amount) {
    change(fillAmount_, amount > 0 ? std::min(amount, 1.f) : 0.f);  // nought of nought is empty too
}

void Image::setFillMethod(FillMethod method, bool reversed) {
    change(fillMethod_, method);
    change(fillReversed_, reversed);
}

bool Image::isHit(Vector2 localPoint) const {
    if (!Graphic::isHit(localPoint))
        return false;
    const Texture* texture = meshTexture();
    if (alphaHitThreshold_ <= 0 || !texture)
        return true;

    // Laid out without cutToFill(), so the part of a filled image that is not drawn still takes
    // hits. Space left free by a preserved aspect is not covered by the mesh and takes none.
    Mesh picture;
    addPicture(picture, type_);
    const auto uv = uvAt(picture, localPoint);
    if (!uv)
        return false;
    const glm::ivec2 size(texture->width(), texture->height());
    // A coordinate of exactly 1 would lie one past the last pixel: in a texture 64 wide it gives
    // 64, which is clamped to 63.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(*uv * Vector2(size)), glm::ivec2(0), size - 1);
    return texture->pixel(pixel.x, pixel.y).a / 255.f >= alphaHitThreshold_;
}

void Image::setNativeSize() {
    if (sprite_)
        for (const Axis axis : {Horizontal, Vertical})
            rectTransform().setSize(axis, sprite_->size()[axis]);
}

LayoutSizes Image::layoutSizes(Axis axis) const {
    if (!sprite_)
        return {};
    const bool stretches = type_ == Type::Tiled || (type_ == Type::Sliced && sprite_->hasBorder());
    if (!stretches)
        return {.preferred = sprite_->size()[axis]};
    const SpriteBorder& border = sprite_->border();
    // A picture that stretches or repeats can take any size, so it asks only for room for its
    // borders: 10 on the left and 12 on the right make 22.
    return {.preferred = axis == Horizontal ? border.left + border.right : border.bottom + border.top};
}

void Image::buildMesh(Mesh& mesh) {
    addPicture(mesh, type_);
    if (type_ == Type::Filled)
        cutToFill(mesh);
}

const Texture* Image::meshTexture() const {
    return shownSprite() ? shownSprite()->texture() : nullptr;
}

void Image::addPicture(Mesh& mesh, Type type) const {
    const Rect& area = rectTransform().rect();
    if (area.isEmpty() || (needsSprite_ && !shownSprite()))
        return;
    const Sprite* picture = shownSprite();
    // The clamp keeps the division away from zero. A multiplier of 2 gives a scale of 0.5.
    const float scale = 1 / std::clamp(pixelsPerUnitMultiplier_, 0.01f, 100.f);
    if (!picture)
        mesh.addRect(area, Color::white());
    else if (type == Type::Sliced && picture->hasBorder())
        mesh.addSlicedSprite(*picture, area, Color::white(), scale, fillCenter_);
    else if (type == Type::Tiled)
        mesh.addTiledSprite(*picture, area, Color::white(), scale);
    else if (preserveAspect_)
        mesh.addSprite(*picture, fitInto(area, picture->size(), rectTransform().pivot()), Color::white());
    else
        mesh.addSprite(*picture, area, Color::white());
}

void Image::cutToFill(Mesh& mesh) const {
    if (fillAmount_ <= 0)
        mesh.clear();
    if (fillAmount_ >= 1 || mesh.empty())
        return;

    // The bounds of the mesh, not the rectangle, so that with a preserved aspect the amount
    // applies to the picture itself.
    const Rect area = mesh.bounds();
    const float sense = fillReversed_ ? -1 : 1;
    if (fillMethod_ != FillMethod::Radial) {
        const Vector2 forward = sense * (fillMethod_ == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1));
        // Keeps what lies behind the moving edge. For a width of 200 centred on 0 and an amount of
        // 0.25, the edge is at -50 and -100 to -50 remains; reversed, it is at 50 and 50 to 100
        // remains.
        mesh.clip(area.center() + forward * area.size() * (fillAmount_ - 0.5f), -forward);
        return;
    }

    // Two clips can only cut out a wedge of up to half a turn, so a larger one is made of two:
    // 0.75 becomes 0 to 0.5 and 0.5 to 0.75. This half is cut first, because the next line moves
    // the mesh away.
    const Mesh secondHalf = fillAmount_ > 0.5f ? wedgeOf(mesh, area.center(), 0.5f, fillAmount_, sense) : Mesh{};
    mesh = wedgeOf(std::move(mesh), area.center(), 0, std::min(fillAmount_, 0.5f), sense);
    const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
    // The second half counts its vertices from zero, so its indices are shifted past those of the
    // first.
    for (const std::uint32_t index : secondHalf.indices)
        mesh.indices.push_back(offset + index);
}

void SlicedFilledImage::buildMesh(Mesh& mesh) {
    if (!keepsEnd || !shownSprite()) {
        addPicture(mesh, Type::Sliced);
        cutToFill(mesh);
        return;
    }
    Rect area = rectTransform().rect();
    const float filled = area.width * fillAmount();
    if (filled <= 0)
        return;
    // In a bar of 200 by 20, an amount of 0.5 draws a sliced picture 100 wide with both ends
    // whole. An amount of 0.05 fills only 10, so the picture is drawn 20 wide and clipped at 10.
    area.width = std::max(filled, area.height);  // any narrower and the ends would be squashed, so it is cut instead
    mesh.addSlicedSprite(*shownSprite(), area, Color::white(), 1 / std::max(pixelsPerUnitMultiplier(), 0.01f), true);
    if (filled < area.width)
        mesh.clip({area.x + filled, area.y}, {-1, 0});
}

}  // namespace Platform
