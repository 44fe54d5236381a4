#pragma once

#include "platform/render/Texture.h"

#include <string>

namespace Testing {

/// What the scene looks like now, for checking pixels and for looking at.
class Picture {
public:
    /// Runs one frame, draws it at the screen's size and saves it as build/<preset>/pictures/<name>.png.
    static Picture take(const std::string& name);

    /// In screen pixels, y up.
    Platform::Pixel at(int x, int y) const { return image.pixel(x, image.height() - 1 - y); }

private:
    explicit Picture(Platform::Texture image) : image(std::move(image)) {}

    Platform::Texture image;
};

/// Equal but for the rounding of blends.
bool looksLike(Platform::Pixel actual, Platform::Pixel expected);

}  // namespace Testing
