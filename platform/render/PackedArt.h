#pragma once

#include "platform/render/Sprite.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The shipped form of textures, sprites and atlases, written by the packer and read by the loaders beside it.
namespace Platform::PackedArt {

/// The kind "texture".
struct Page {
    int width = 0;
    int height = 0;
    std::string compressedPixels;
    std::string awaitedAtlas;  // if not empty, the path of the atlas that brings the pixels

    std::string encode() const;
};

/// The kind "atlas". Its sprites are assets of their own, beneath its path.
struct Atlas {
    std::vector<std::string> spriteNames;
    std::vector<std::pair<std::string, std::string>> pages;  // each path, with the pixels that the page awaits

    std::string encode() const;
};

/// The kind "sprite".
std::string encodeSprite(std::string_view pagePath, const Sprite::Shape& shape);

}  // namespace Platform::PackedArt
