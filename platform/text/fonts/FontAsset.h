#pragma once

#include "platform/assets/Asset.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Fields.h"
#include "platform/text/fonts/FontMaterial.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class FontFace;

/// Names one face of a font file that is installed on the machine.
struct FontFile {
    std::string path;
    int index = 0;  // within a collection
    // For a face that fills in letters beside another: see FaceFitting.
    float scale = 1;
    float embolden = 0;
    float rise = 0;

    /// Opens the file when first asked. If it is broken, logs an error that names it, once, and gives null.
    const FontFace* face() const;

    mutable std::optional<const FontFace*> opened;

    DESCRIBE_FIELDS(FontFile, (), path, index, scale, embolden, rise)
};

/// A typeface for texts. A character comes from the first file that has it: of the font's own files, then those of its
/// fallback fonts, then those of the standard font. A file is not opened until a character gets that far.
class FontAsset : public Asset {
public:
    explicit FontAsset(std::vector<FontFile> files = {}, std::shared_ptr<FontMaterial> material = nullptr,
                       std::shared_ptr<SpriteAtlas> spriteSheet = nullptr);

    /// Covers every script that the game is translated into. A text without a font uses it.
    static const FontAsset& standard();

    /// For a character that no file has, a face whose empty box stands in. Null only if no file could be opened.
    const FontFace* faceFor(char32_t character) const;

    /// For texts that have no preset, and no sheet, of their own. Either may be null.
    const std::shared_ptr<FontMaterial>& material() const { return material_; }
    const std::shared_ptr<SpriteAtlas>& spriteSheet() const { return spriteSheet_; }

    const std::vector<std::shared_ptr<FontAsset>>& fallbacks() const { return fallbacks_; }
    void setFallbacks(std::vector<std::shared_ptr<FontAsset>> fonts);

    /// Changes with the fallbacks, so that texts know to shape again.
    int revision() const { return revision_; }

private:
    const FontFace* ownFaceFor(char32_t character) const;

    std::vector<FontFile> files;
    std::shared_ptr<FontMaterial> material_;
    std::shared_ptr<SpriteAtlas> spriteSheet_;
    std::vector<std::shared_ptr<FontAsset>> fallbacks_;
    int revision_ = 0;

    DESCRIBE_FIELDS(FontAsset, (), files, material_, spriteSheet_, fallbacks_)
};

}  // namespace Platform
