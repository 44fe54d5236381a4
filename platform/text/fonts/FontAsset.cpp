/*
 * Finds a face for a character by walking a chain of fonts, opening files as the search reaches
 * them. Each FontFile keeps the outcome of its first opening, failure included, so a broken file
 * is passed over quickly from then on.
 */
#include "platform/text/fonts/FontAsset.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/EngineLog.h"
#include "platform/text/fonts/FontFace.h"
#include "zuengine/foundation/core/Exceptions.h"

namespace Platform {

REGISTER_DATA_ASSET(FontAsset);
REGISTER_DATA_ASSET(FontMaterial);

// `opened` has three states: empty before the first try, null after a failed one, and otherwise
// the face.
const FontFace* FontFile::face() const {
    if (!opened) {
        try {
            opened = &FontFace::open(path, index, {scale, embolden, rise});
        } catch (const ZuEngine::IOException& failure) {
            opened = nullptr;
            EngineLog::logError(failure.message());
        }
    }
    return *opened;
}

FontAsset::FontAsset(std::vector<FontFile> files, std::shared_ptr<FontMaterial> material,
                     std::shared_ptr<SpriteAtlas> spriteSheet)
    : files(std::move(files)), material_(std::move(material)), spriteSheet_(std::move(spriteSheet)) {}

const FontAsset& FontAsset::standard() {
    constexpr int simplifiedChinese = 2;
    static const auto& font = *new FontAsset({
        {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        // Rounded Cyrillic, drawn lighter and larger than the face above: shrunk and thickened to stand level with it.
        {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0, 0.9f, 0.04f},
        {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
        {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"},
        // Arabic, whose tails hang far below the line: raised to stand in the middle of a line as the game's face.
        {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, 1, 0, 0.07f},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", simplifiedChinese},
        {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"},
    });
    return font;
}

const FontFace* FontAsset::faceFor(char32_t character) const {
    if (const FontFace* face = ownFaceFor(character))
        return face;
    // Asks a fallback for its own files, not for its fallbacks, so two fonts that name each other
    // cannot send the search in circles.
    for (const auto& fallback : fallbacks_) {
        if (const FontFace* face = fallback ? fallback->ownFaceFor(character) : nullptr)
            return face;
    }
    // The standard font ends the chain with the face that has a space. Without this test it would
    // call itself forever.
    return this == &standard() ? ownFaceFor(U' ') : standard().faceFor(character);
}

const FontFace* FontAsset::ownFaceFor(char32_t character) const {
    for (const FontFile& file : files) {
        if (const FontFace* face = file.face(); face && face->glyphOf(character) != 0)
            return face;
    }
    return nullptr;
}

void FontAsset::setFallbacks(std::vector<std::shared_ptr<FontAsset>> fonts) {
    fallbacks_ = std::move(fonts);
    // Counts up even if the new list equals the old one.
    ++revision_;
}

}  // namespace Platform
