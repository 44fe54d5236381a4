#pragma once

#include "platform/scene/Fields.h"
#include "platform/scene/Geometry.h"
#include "platform/text/TextMesh.h"
#include "platform/text/fonts/FontAsset.h"
#include "platform/text/layout/ShapedText.h"
#include "platform/text/layout/TextFormat.h"
#include "platform/text/layout/TextLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class DrawList;

/// Room kept free inside a text's box.
struct TextMargin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// What the text components have in common, in the world and on a canvas: getComponent<Label>() finds any of them.
///
/// Shaping, layout and quads are each worked out when first needed and kept until what they depend on changes, so a
/// text may be set any number of times in a frame, and setting the same text again costs a comparison.
class Label {
public:
    virtual ~Label() = default;

    const std::string& text() const { return text_; }
    virtual void setText(std::string_view text);

    /// Of the letters outside colour tags. Outline and sprites take only its alpha.
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

    /// Whether tags are obeyed: see StyledText.
    bool richText() const { return richText_; }
    void setRichText(bool rich);

    /// Null stands for the standard font.
    const std::shared_ptr<FontAsset>& font() const { return font_; }
    void setFont(std::shared_ptr<FontAsset> font);

    /// The text's own preset, which outlasts a change of font; without one, the font's. May be null.
    const std::shared_ptr<FontMaterial>& fontMaterial() const;
    void setFontMaterial(std::shared_ptr<FontMaterial> material);

    TextFormat format() const;
    void setFormat(const TextFormat& format);
    void setFontSize(float size);
    void setFontSizeMax(float size);

    TextMargin margin() const { return {margin_.x, margin_.y, margin_.z, margin_.w}; }

    /// The size at which nothing would be wrapped, and the height needed at the present width. Margins included.
    float preferredWidth() const;
    float preferredHeight() const;

    // Characters are counted without tags; a sprite is one.

    int characterCount() const;
    /// What the player reads: the text without its tags and sprites.
    std::string plainText() const;

    int maxVisibleCharacters() const { return visibility.characterLimit; }
    void setMaxVisibleCharacters(int count);

    /// Lasts until the text changes. Throws IndexOutOfRangeException for a character that the text does not have.
    void setCharacterAlpha(int character, float alpha);
    float characterAlpha(int character) const { return visibility.alphaOf(character); }

    /// Where the lines are laid out, in the component's canvas units: its box less the margins.
    Rect textArea() const;
    const TextLayout& layout() const;
    /// The glyphs that the layout's placements point into.
    const ShapedText& shaped() const;

    /// The paint's texture is not used.
    void drawText(DrawList& list, const Matrix& localToWorld, const Paint& paint);

protected:
    explicit Label(bool richText) : richText_(richText) {}

    virtual Rect textBox() const = 0;
    virtual void onPreferredSizeChanged() {}

    /// Around all that is drawn, which may be more than the box.
    Rect inkBounds() const;

private:
    const FontAsset& effectiveFont() const { return font_ ? *font_ : FontAsset::standard(); }
    void forgetShaping();

    std::string text_;
    bool richText_;
    std::shared_ptr<FontAsset> font_;
    std::shared_ptr<FontMaterial> fontMaterial_;
    std::shared_ptr<SpriteAtlas> spriteSheet_;  // in place of the font's
    float fontSize_ = TextFormat().fontSize;
    bool autoSize_ = TextFormat().autoSize;
    float fontSizeMin_ = TextFormat().fontSizeMin;
    float fontSizeMax_ = TextFormat().fontSizeMax;
    TextAlignment alignment_ = TextFormat().alignment;
    bool wrap_ = TextFormat().wrap;
    bool balanced_ = TextFormat().balanced;
    TextOverflow overflow_ = TextFormat().overflow;
    float lineSpacing_ = TextFormat().lineSpacing;
    Vector4 margin_{0};  // left, top, right, bottom
    TextVisibility visibility;

    struct Shaping {
        ShapedText text;
        int fontRevision;
    };
    struct Arrangement {
        TextLayout layout;
        TextFormat format;
        Vector2 size;
    };
    mutable std::optional<Shaping> shaping;
    mutable std::optional<Arrangement> arrangement;
    mutable TextMesh mesh;

    DESCRIBE_FIELDS(Label, (), text_, richText_, font_, fontMaterial_, spriteSheet_, fontSize_, autoSize_, fontSizeMin_,
                    fontSizeMax_, alignment_, wrap_, balanced_, overflow_, lineSpacing_, margin_)
};

}  // namespace Platform
