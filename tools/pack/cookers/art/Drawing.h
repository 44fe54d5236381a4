#pragma once

#include "platform/assets/Markup.h"
#include "platform/render/Sprite.h"
#include "tools/pack/cookers/art/Bitmap.h"

#include <string>
#include <vector>

namespace Pack {

/// One sprite of an SVG file, rasterised.
struct Drawing {
    std::string name;  // empty if the whole file is the sprite
    Bitmap image;
    Platform::Sprite::Shape shape;
    Platform::SourceLocation location;
};

/// The sprites of a document: each <symbol> and each element with a data-box directly beneath its root, or else the
/// document as a whole. It can use anything in the `shared` documents. Throws ContentException.
std::vector<Drawing> drawSprites(const Platform::Markup& svg, const std::vector<Platform::Markup>& shared);

}  // namespace Pack
