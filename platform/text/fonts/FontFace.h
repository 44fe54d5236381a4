#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct hb_font_t;

namespace Platform {

/// How a glyph is to be rasterised. All in screen pixels.
struct GlyphRaster {
    float size = 0;     // of the em
    float outline = 0;  // how far the shape is grown on every side
    float shift = 0;    // to the right, less than one pixel
};

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// How a face is fitted to the faces beside it, for letters that the game's own face lacks.
struct FaceFitting {
    float scale = 1;     // of its em
    float embolden = 0;  // how much each stroke is thickened, in ems; the advances grow by as much
    float rise = 0;      // how far its glyphs stand above the line's baseline, in ems, to the nearest pixel

    auto operator<=>(const FaceFitting&) const = default;
};

/// One face of a font file. A face is opened once and stays open, so fonts, shaped texts and glyph pages all point to
/// it freely. Measures are in ems, after the fitting.
class FontFace {
public:
    /// Throws an IOException that names the file if it is missing or not a scalable font.
    static const FontFace& open(const std::filesystem::path& file, int index = 0, FaceFitting fitting = {});
    ~FontFace();

    /// 0 if the face has no glyph for the character.
    std::uint32_t glyphOf(char32_t character) const;
    float advanceOf(std::uint32_t glyph) const;
    float ascent() const;
    float descent() const;  // positive

    /// Gives positions in units of `emsPerUnit`, without the emboldening, which widens every glyph that advances.
    hb_font_t* shaper() const;
    float emsPerUnit() const;
    float emboldening() const { return fitting.embolden; }

    /// Empty for a glyph without ink, and for one that is damaged.
    GlyphBitmap rasterize(std::uint32_t glyph, const GlyphRaster& raster) const;

private:
    FontFace(const std::filesystem::path& file, int index, FaceFitting fitting);

    FaceFitting fitting;
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace Platform
