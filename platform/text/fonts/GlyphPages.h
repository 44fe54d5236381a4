#pragma once

#include "platform/render/Texture.h"
#include "platform/text/fonts/FontFace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Platform {

/// The textures into which glyphs are rasterised as they are needed. All fonts, sizes and outlines share them, so that
/// a screen's text usually draws in one call.
class GlyphPages {
public:
    struct Glyph {
        std::shared_ptr<const Texture> page;  // null for a glyph without ink
        PixelRect region;                     // with a clear pixel all round, for smooth edges when it is scaled
        int left = 0;                         // from the pen to the region's top left corner, y up
        int top = 0;
    };

    static constexpr int pageSize = 1024;

    static GlyphPages& instance();

    /// The raster's measures are rounded to quarter pixels. The reference holds until the next call.
    const Glyph& find(const FontFace& face, std::uint32_t index, const GlyphRaster& raster);

    /// Forgets every glyph and fills a new page from then on, as it does by itself once its pages are full. Texts keep
    /// the pages that they draw from.
    void forgetAll();

private:
    struct Key {
        const FontFace* face;
        std::uint32_t index;
        int size, outline, shift;  // quarter pixels

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A strip across the page that holds glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Glyph store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs;
    std::shared_ptr<Texture> page;  // the one being filled
    std::vector<Shelf> shelves;
    int pageCount = 0;
};

}  // namespace Platform
