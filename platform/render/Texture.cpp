/*
 * Holds an image's pixels and the rectangle that has changed since the render device last asked. A
 * deferred texture has an empty buffer until pixels() sizes it and calls supplyPixels. Writers
 * therefore go through pixels() first, then through markChanged, which checks the region before
 * anything is written. Reads count as const although the first one may fill the buffer.
 */
#include "platform/render/Texture.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::size_t pixelCount(int width, int height) {
    // Widened before multiplying, so the product is not computed in int. It also serves for row
    // offsets and byte counts.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Surface decodeToRgba(std::span<const std::uint8_t> file) {
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        return {nullptr, SDL_FreeSurface};
    // The 0 leaves the stream open, since the unique_ptr above closes it.
    Surface decoded(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    // RGBA32 means the bytes r, g, b, a in memory on any byte order, which is the layout of Pixel.
    return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width < 1 || height < 1 || (!pixels_.empty() && pixels_.size() != pixelCount(width, height)))
        throw ZuEngine::ArgumentException(
            fmt::format("{} pixels do not make a texture of {} x {}.", pixels_.size(), width, height));
    // Without given pixels this fills the buffer with zeros, which is transparent. Otherwise the
    // size already matches and nothing changes.
    pixels_.resize(pixelCount(width, height));
}

Texture::Texture(int width, int height, Deferred) : width_(width), height_(height) {
    if (width < 1 || height < 1)
        throw ZuEngine::ArgumentException("A texture cannot be empty.");
}

std::span<const Pixel> Texture::pixels() const {
    if (!hasPixels()) {
        auto& self = const_cast<Texture&>(*this);  // loaders make no const objects
        // Sized before the call, so that hasPixels() is true inside supplyPixels and it can call
        // rewriteAll without recursion.
        self.pixels_.resize(pixelCount(width_, height_));
        self.supplyPixels();
    }
    return pixels_;
}

std::span<Pixel> Texture::rewriteAll() {
    markChanged({0, 0, width_, height_}, pixels().size());
    return pixels_;
}

std::shared_ptr<Texture> Texture::decode(std::span<const std::uint8_t> file, const std::string& name) {
    Surface image = decodeToRgba(file);
    if (!image)
        throw ZuEngine::FormatException(name + ": not a readable PNG or JPEG image");

    auto texture = std::make_shared<Texture>(image->w, image->h);
    for (int y = 0; y < image->h; ++y) {
        // Copied row by row because the surface's pitch, its bytes per row, may include padding
        // after the pixels.
        std::memcpy(&texture->pixels_[pixelCount(image->w, y)],
                    static_cast<const char*>(image->pixels) + pixelCount(image->pitch, y),
                    pixelCount(image->w, sizeof(Pixel)));
    }
    texture->setName(name);
    return texture;
}

Pixel Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw ZuEngine::ArgumentOutOfRangeException(fmt::format("The texture has no pixel ({}, {}).", x, y));
    return pixels()[pixelCount(width_, y) + x];
}

void Texture::setPixels(PixelRect region, std::span<const Pixel> replacement) {
    // Brings in deferred pixels first. Without it the buffer could still be empty, and a later
    // first read would supply pixels over the replacement.
    pixels();
    markChanged(region, replacement.size());
    for (int y = 0; y < region.height; ++y) {
        std::ranges::copy(replacement.subspan(pixelCount(region.width, y), region.width),
                          pixels_.data() + pixelCount(width_, region.y + y) + region.x);
    }
}

void Texture::setCoverage(PixelRect region, std::span<const std::uint8_t> opacities) {
    std::vector<Pixel> white(opacities.size());
    std::ranges::transform(opacities, white.begin(), [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    setPixels(region, white);
}

bool Texture::contains(PixelRect region) const {
    // Subtracts rather than adding x and width, which could overflow. In a width of 100, x 90
    // allows a width of 10 but not 11.
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.width <= width_ - region.x && region.height <= height_ - region.y;
}

PixelRect Texture::takeChangedRegion() const {
    // Emptied on reading, so each change is reported once. An empty rectangle means that nothing
    // was written.
    return std::exchange(changed, {});
}

void Texture::markChanged(PixelRect region, std::size_t count) {
    if (!contains(region) || count != pixelCount(region.width, region.height))
        throw ZuEngine::ArgumentException("The pixels do not fit the region, or the region does not fit the texture.");
    // An empty region must not stretch the changed rectangle towards its corner.
    if (count == 0)
        return;
    // The first change replaces the empty rectangle, since a union with it would always reach to
    // (0, 0).
    if (changed == PixelRect{})
        changed = region;

    // The smallest rectangle around both: {2, 2, 4, 4} and {10, 1, 2, 2} become {2, 1, 10, 5},
    // including pixels that neither covers.
    int left = std::min(changed.x, region.x);
    int top = std::min(changed.y, region.y);
    int right = std::max(changed.x + changed.width, region.x + region.width);
    int bottom = std::max(changed.y + changed.height, region.y + region.height);
    changed = {left, top, right - left, bottom - top};
}

}  // namespace Platform
