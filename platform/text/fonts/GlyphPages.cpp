/*
 * Caches rasterised glyphs in shared textures, each filled in horizontal shelves. A miss in find
 * rasterises the glyph, and store gets room for it from shelfFor, which starts a page when the
 * current one is full. Earlier pages are not filled further, and live as long as something holds
 * their pointer.
 */
#include "platform/text/fonts/GlyphPages.h"

#include <cmath>

namespace Platform {
namespace {

constexpr int pageLimit = 4;
constexpr int shelfStep = 4;

// 12.3 pixels become 49 quarters, which toPixels turns back into 12.25.
int toQuarters(float pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

float toPixels(int quarters) {
    return static_cast<float>(quarters) / 4;
}

}  // namespace

std::size_t GlyphPages::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const FontFace*>()(key.face);
    for (const std::size_t part : {static_cast<int>(key.index), key.size, key.outline, key.shift})
        hash = hash * 1021 + part;
    return hash;
}

GlyphPages& GlyphPages::instance() {
    static auto& pages = *new GlyphPages;
    return pages;
}

const GlyphPages::Glyph& GlyphPages::find(const FontFace& face, std::uint32_t index, const GlyphRaster& raster) {
    const Key key{&face, index, toQuarters(raster.size), toQuarters(raster.outline), toQuarters(raster.shift)};
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    // Uses the key's rounded measures, so the cached image does not depend on who asked first.
    Glyph glyph = store(face.rasterize(index, {toPixels(key.size), toPixels(key.outline), toPixels(key.shift)}));
    // The entry is made after store has returned, because store may start a page and thereby clear
    // the map.
    return glyphs[key] = std::move(glyph);
}

GlyphPages::Glyph GlyphPages::store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    if (bitmap.coverage.empty() || width > pageSize || height > pageSize)
        return {};
    // Must come before `page` is used, since it may replace it.
    Shelf& shelf = shelfFor(width, height);
    const PixelRect region{shelf.used, shelf.y, width, height};
    shelf.used += width;
    page->setCoverage({region.x + 1, region.y + 1, bitmap.width, bitmap.height}, bitmap.coverage);
    return {page, region, bitmap.left - 1, bitmap.top + 1};
}

GlyphPages::Shelf& GlyphPages::shelfFor(int width, int height) {
    // Rounds up to a multiple of four, 21 to 24, so that glyphs of similar height share a shelf.
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= pageSize)
            return shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (page && y + height <= pageSize)
        return shelves.emplace_back(Shelf{y, height});
    startPage();
    return shelves.emplace_back(Shelf{0, height});
}

void GlyphPages::forgetAll() {
    glyphs.clear();
    pageCount = 0;
    page.reset();
    shelves.clear();
}

void GlyphPages::startPage() {
    // Zooming and resizing leave sizes behind that nobody asks for again. Texts keep alive the pages that they draw
    // from, so it is safe to forget everything.
    if (pageCount == pageLimit)
        forgetAll();
    ++pageCount;
    page = std::make_shared<Texture>(pageSize, pageSize);
    shelves.clear();
}

}  // namespace Platform
