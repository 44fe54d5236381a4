/*
 * Opens a font file in two libraries, FreeType to draw its glyphs and HarfBuzz to shape and
 * measure them, and keeps the pair for the life of the program. Measures are read in font units
 * and become ems through emsPerUnit, which carries the fitting's scale; emboldening and rise are
 * added separately. A FreeType face holds one size and one loaded glyph at a time, so rasterize
 * sets both anew, and two calls on the same face must not overlap.
 */
#include "platform/text/fonts/FontFace.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>

namespace Platform {
namespace {

FT_Library freeType() {
    // If the start fails, the exception leaves the static unset, and the next call tries again.
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            throw ZuEngine::InvalidOperationException("The font library could not be started.");
        return opened;
    }();
    return library;
}

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// FreeType's glyph operations replace the glyph that they are given, and leave it alone when they fail.
struct GlyphImage {
    FT_Glyph glyph = nullptr;
    ~GlyphImage() { FT_Done_Glyph(glyph); }
};

bool stroke(GlyphImage& image, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(freeType(), &stroker) != 0)
        return false;
    FT_Stroker_Set(stroker, toFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outside border alone, which gives the whole shape grown by the radius rather than
    // a ring around it.
    const bool stroked = FT_Glyph_StrokeBorder(&image.glyph, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    return stroked;
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered.left, rendered.top};
    bitmap.coverage.reserve(std::size_t{source.width} * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so each starts a pitch, not a width, after the last.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

struct FontFace::Handles {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    // Also runs when FontFace's constructor throws, with the shaper and perhaps the face still
    // null.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_Face(face);
    }
};

const FontFace& FontFace::open(const std::filesystem::path& file, int index, FaceFitting fitting) {
    static auto& faces = *new std::map<std::tuple<std::filesystem::path, int, FaceFitting>, std::unique_ptr<FontFace>>;
    // If the constructor throws, the slot stays behind empty, so a later call tries the file
    // again.
    auto& face = faces[{file, index, fitting}];
    if (!face)
        face.reset(new FontFace(file, index, fitting));
    return *face;
}

FontFace::FontFace(const std::filesystem::path& file, int index, FaceFitting fitting)
    : fitting(fitting), handles(std::make_unique<Handles>()) {
    // The negated comparisons refuse NaN as well as numbers out of range.
    if (index < 0 || !(fitting.scale > 0) || !(fitting.embolden >= 0) ||
        FT_New_Face(freeType(), file.c_str(), index, &handles->face) != 0 || !FT_IS_SCALABLE(handles->face) ||
        !FT_IS_SFNT(handles->face))
        throw ZuEngine::IOException(fmt::format("The font file {} is missing or damaged.", file.string()));

    // The font holds on to its face and the face to its blob, so the local references can go. A
    // new HarfBuzz font is scaled to the face's units per em, which is what emsPerUnit expects.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, static_cast<unsigned>(index));
    handles->shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

std::uint32_t FontFace::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper, character, &glyph) ? glyph : 0;
}

float FontFace::advanceOf(std::uint32_t glyph) const {
    const hb_position_t advance = hb_font_get_glyph_h_advance(handles->shaper, glyph);
    // An advance of 600 in an em of 1000, with scale 0.9 and embolden 0.04, gives 0.54 + 0.04 =
    // 0.58 ems. Marks that do not advance stay at zero, over their letter.
    return static_cast<float>(advance) * emsPerUnit() + (advance != 0 ? fitting.embolden : 0);
}

float FontFace::ascent() const {
    return handles->face->ascender * emsPerUnit();
}

float FontFace::descent() const {
    return -handles->face->descender * emsPerUnit();
}

hb_font_t* FontFace::shaper() const {
    return handles->shaper;
}

float FontFace::emsPerUnit() const {
    return fitting.scale / handles->face->units_per_EM;
}

GlyphBitmap FontFace::rasterize(std::uint32_t glyph, const GlyphRaster& raster) const {
    FT_Face face = handles->face;
    GlyphImage image;
    // Light hinting only moves edges up and down, so it sharpens small text without changing the shaped widths.
    if (FT_Set_Char_Size(face, 0, toFixed(raster.size * fitting.scale), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &image.glyph) != 0)
        return {};
    // The ink grows to the right and upwards, keeping its left bearing and its baseline.
    const float embolden = fitting.embolden * raster.size;
    // Emboldening comes before the stroke, so that the outline surrounds the thickened shape.
    if (embolden > 0 && image.glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
        FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(image.glyph)->outline, toFixed(embolden)) != 0)
        return {};
    if (raster.outline > 0 && !stroke(image, raster.outline))
        return {};
    // Moves the outline before it is rendered, so that a fraction of a pixel shows in the
    // coverage.
    FT_Vector shift{toFixed(raster.shift), 0};
    if (FT_Glyph_To_Bitmap(&image.glyph, FT_RENDER_MODE_NORMAL, &shift, true) != 0)
        return {};
    GlyphBitmap bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(image.glyph));
    bitmap.top += static_cast<int>(std::lround(fitting.rise * raster.size));  // by whole pixels, to stay sharp
    return bitmap;
}

}  // namespace Platform
