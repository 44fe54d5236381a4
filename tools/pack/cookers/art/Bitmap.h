#pragma once

#include <string>
#include <string_view>

namespace Pack {

/// An image that is being packed: top row first, laid out as Platform::Pixel.
class Bitmap {
public:
    /// Transparent all over.
    Bitmap(int width, int height);

    /// Stretches an SVG document over the size. Throws FormatException.
    static Bitmap rasterise(std::string_view svg, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string_view bytes() const { return pixels; }

    /// Copies another image to (x, y) and repeats its edges `bleed` pixels outward, so that filtering never mixes a
    /// sprite with its neighbours.
    void paste(const Bitmap& image, int x, int y, int bleed);

private:
    std::size_t offsetOf(int x, int y) const;

    int width_;
    int height_;
    std::string pixels;
};

}  // namespace Pack
