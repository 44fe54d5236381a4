#pragma once

#include "platform/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// A colour in eight bits a channel, its alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels of an image, counted from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// An image in memory, top row first. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom
/// right. The render device copies it when it is first drawn, and after that only what has changed.
class Texture : public Asset {
public:
    /// What a render device keeps for one texture.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    /// Transparent all over, unless `pixels` are given. Throws ArgumentException if they do not fill the size.
    Texture(int width, int height, std::vector<Pixel> pixels = {});

    /// Decodes a PNG or JPEG file. Throws FormatException, whose message begins with `name`.
    static std::shared_ptr<Texture> decode(std::span<const std::uint8_t> file, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const Pixel> pixels() const;
    Pixel pixel(int x, int y) const;
    bool contains(PixelRect region) const;

    /// Replaces a region, row by row. Throws ArgumentException if it lies outside or the count differs.
    void setPixels(PixelRect region, std::span<const Pixel> replacement);

    /// The same with white of the given opacities, as glyphs are.
    void setCoverage(PixelRect region, std::span<const std::uint8_t> opacities);

    /// For the render device: its copy, and the region written since it last asked.
    std::unique_ptr<DeviceCopy>& deviceCopy() const { return copy; }
    PixelRect takeChangedRegion() const;

protected:
    /// A texture made with this tag takes no memory until its pixels are first read; then supplyPixels runs.
    struct Deferred {};
    Texture(int width, int height, Deferred);
    virtual void supplyPixels() {}
    bool hasPixels() const { return !pixels_.empty(); }
    /// All the pixels, to be overwritten.
    std::span<Pixel> rewriteAll();

private:
    void markChanged(PixelRect region, std::size_t count);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    mutable PixelRect changed;
    mutable std::unique_ptr<DeviceCopy> copy;
};

}  // namespace Platform
