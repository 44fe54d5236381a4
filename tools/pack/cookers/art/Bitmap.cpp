/*
 * Holds pixels as rows of four bytes without padding, red first and with the alpha not multiplied
 * in. rasterise has render draw an SVG straight into a new bitmap's memory, then converts what
 * cairo left there. paste assembles pages from such bitmaps.
 */
#include "tools/pack/cookers/art/Bitmap.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#ifdef __SANITIZE_ADDRESS__
// The rasteriser and the libraries beneath it keep caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:librsvg\nleak:libglib\nleak:libpango\nleak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace Pack {
namespace {

constexpr int bytesPerPixel = 4;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

void render(std::string_view svg, unsigned char* pixels, int width, int height) {
    // The surface borrows `pixels`, which must hold height rows of width * 4 bytes and outlive it.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, width * bytesPerPixel));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // Either call may fill `error`, which is then owned here and freed once its message has been
    // copied into the exception.
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> failure(error);
        throw ZuEngine::FormatException(failure ? failure->message : "the picture cannot be drawn");
    }
    // Makes cairo finish pending drawing before the caller reads the memory directly.
    cairo_surface_flush(surface.get());
}

}  // namespace

// offsetOf needs width_, so width_ must stay declared before `pixels`. The offset of the row after
// the last is the size of the whole image.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels(offsetOf(0, height), '\0') {}

Bitmap Bitmap::rasterise(std::string_view svg, int width, int height) {
    Bitmap image(width, height);
    auto* const begin = reinterpret_cast<unsigned char*>(image.pixels.data());
    render(svg, begin, width, height);

    // Cairo leaves blue, green, red and alpha, with the alpha multiplied in.
    for (auto *pixel = begin, *end = begin + image.pixels.size(); pixel != end; pixel += bytesPerPixel) {
        std::swap(pixel[0], pixel[2]);
        const int alpha = pixel[3];
        // Divides the alpha out again, rounded: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
        // Alpha 0 would divide by zero, and 255 changes nothing.
        for (int channel = 0; channel < 3 && alpha != 0 && alpha != 255; ++channel)
            pixel[channel] = static_cast<unsigned char>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
    return image;
}

void Bitmap::paste(const Bitmap& image, int x, int y, int bleed) {
    const auto rowSize = image.offsetOf(0, 1);
    // Rows outside the image repeat its nearest one: with 10 rows and a bleed of 4, rows -4 to -1
    // copy row 0 and rows 10 to 13 copy row 9. Their ends are extended too, which fills the
    // corners. The image must not be empty, and the target needs `bleed` free pixels on every
    // side.
    for (int row = -bleed; row < image.height_ + bleed; ++row) {
        const char* from = &image.pixels[image.offsetOf(0, std::clamp(row, 0, image.height_ - 1))];
        char* to = &pixels[offsetOf(x, y + row)];
        std::memcpy(to, from, rowSize);
        for (int step = 0; step < bleed; ++step) {
            std::memcpy(to - (step + 1) * bytesPerPixel, from, bytesPerPixel);
            std::memcpy(to + rowSize + step * bytesPerPixel, from + rowSize - bytesPerPixel, bytesPerPixel);
        }
    }
}

std::size_t Bitmap::offsetOf(int x, int y) const {
    // The cast comes first so that the product is computed in size_t, not int.
    return (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel;
}

}  // namespace Pack
