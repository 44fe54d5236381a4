/*
 * Keeps a text with its settings and draws it in three stages: shaped() makes glyphs of text and
 * font, layout() sets them in lines, and the mesh turns them into quads. layout() begins by
 * calling shaped(), so a change passes down the chain at the next query or draw. Setters that
 * affect only colours or coats invalidate the mesh alone.
 */
#include "platform/text/Label.h"

#include "platform/render/DrawList.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Utf8.h"

#include <glm/ext/matrix_transform.hpp>

namespace Platform {

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    // Fades belong to character positions, which mean nothing in a new text. The limit on visible
    // characters stays.
    visibility.alphas.clear();
    forgetShaping();
}

void Label::setRichText(bool rich) {
    if (std::exchange(richText_, rich) != rich)
        forgetShaping();
}

void Label::setFont(std::shared_ptr<FontAsset> font) {
    if (font == font_)
        return;
    // Must run before font_ changes: a material that is just the old font's own is dropped, so
    // that the new font's takes over.
    if (fontMaterial_ == effectiveFont().material())
        fontMaterial_ = nullptr;
    font_ = std::move(font);
    forgetShaping();
}

const std::shared_ptr<FontMaterial>& Label::fontMaterial() const {
    return fontMaterial_ ? fontMaterial_ : effectiveFont().material();
}

void Label::setFontMaterial(std::shared_ptr<FontMaterial> material) {
    fontMaterial_ = std::move(material);
    // A material changes neither glyph choice nor line breaks, so shaping and layout are kept.
    mesh.invalidate();
}

TextFormat Label::format() const {
    return {fontSize_, autoSize_, fontSizeMin_, fontSizeMax_, alignment_, wrap_, balanced_, overflow_, lineSpacing_};
}

void Label::setFormat(const TextFormat& wanted) {
    if (wanted == format())
        return;
    fontSize_ = wanted.fontSize;
    autoSize_ = wanted.autoSize;
    fontSizeMin_ = wanted.fontSizeMin;
    fontSizeMax_ = wanted.fontSizeMax;
    alignment_ = wanted.alignment;
    wrap_ = wanted.wrap;
    balanced_ = wanted.balanced;
    overflow_ = wanted.overflow;
    lineSpacing_ = wanted.lineSpacing;
    // The arrangement needs no reset here, since layout() compares formats itself.
    onPreferredSizeChanged();
}

void Label::setFontSize(float size) {
    if (std::exchange(fontSize_, size) != size)
        onPreferredSizeChanged();
}

void Label::setFontSizeMax(float size) {
    if (std::exchange(fontSizeMax_, size) != size)
        onPreferredSizeChanged();
}

float Label::preferredWidth() const {
    return TextLayout::preferredWidth(shaped(), format()) + margin().left + margin().right;
}

float Label::preferredHeight() const {
    return TextLayout::preferredHeight(shaped(), format(), textArea().width) + margin().top + margin().bottom;
}

int Label::characterCount() const {
    return static_cast<int>(shaped().styled.characters.size());
}

std::string Label::plainText() const {
    std::u32string characters = shaped().styled.characters;
    // "A", a sprite and "B" give "AB" here, though characterCount() says 3.
    std::erase(characters, StyledText::spriteCharacter);
    return ZuEngine::Utf8::encode(characters);
}

void Label::setMaxVisibleCharacters(int count) {
    if (std::exchange(visibility.characterLimit, count) != count)
        mesh.invalidate();
}

void Label::setCharacterAlpha(int character, float alpha) {
    if (character < 0 || character >= characterCount())
        throw ZuEngine::IndexOutOfRangeException();
    // Characters not yet given an alpha start opaque.
    visibility.alphas.resize(characterCount(), 1);
    if (std::exchange(visibility.alphas[character], alpha) != alpha)
        mesh.invalidate();
}

Rect Label::textArea() const {
    const Rect box = textBox();
    const auto [left, top, right, bottom] = margin();
    // The y axis points up, so the bottom margin moves the lower corner. A box from (0, 0) to
    // (100, 40) with margins left 5, top 2, right 10, bottom 4 leaves (5, 4) to (90, 38).
    return Rect::fromCorners(box.min() + Vector2(left, bottom), box.max() - Vector2(right, top));
}

const TextLayout& Label::layout() const {
    // Comes before the check below, because reshaping discards the arrangement.
    const ShapedText& text = shaped();
    const TextFormat wanted = format();
    const Vector2 size = textArea().size();
    if (!arrangement || arrangement->format != wanted || arrangement->size != size) {
        arrangement = {TextLayout::arrange(text, wanted, size), wanted, size};
        mesh.invalidate();
    }
    return arrangement->layout;
}

Rect Label::inkBounds() const {
    // An em all round leaves room for outlines, shadows and stacked marks.
    const Vector2 slack(layout().fontSize);
    const Rect& lines = layout().bounds;
    // Layout coordinates start at the text area's top left corner, as they do in drawText().
    const Vector2 topLeft(textArea().x, textArea().max().y);
    return Rect::fromCorners(topLeft + lines.min() - slack, topLeft + lines.max() + slack);
}

void Label::drawText(DrawList& list, const Matrix& localToWorld, const Paint& paint) {
    if (text_.empty() || !list.isVisible(inkBounds(), localToWorld))
        return;
    const Rect area = textArea();
    // The visibility test has already brought shaping and layout up to date, and with them the
    // mesh's validity, so the references passed here stay good.
    mesh.draw(list, {shaped(), layout(), visibility, fontMaterial().get(), color()},
              glm::translate(localToWorld, Vector3(area.x, area.max().y, 0)), paint);
}

const ShapedText& Label::shaped() const {
    const FontAsset& font = effectiveFont();
    if (!shaping || shaping->fontRevision != font.revision()) {
        const SpriteAtlas* sheet = spriteSheet_ ? spriteSheet_.get() : font.spriteSheet().get();
        StyledText styled = richText_ ? StyledText::parse(text_, sheet) : StyledText::literal(text_);
        shaping = {ShapedText::shape(std::move(styled), font), font.revision()};
        // Its placements refer to the glyphs just replaced.
        arrangement.reset();
    }
    return shaping->text;
}

void Label::forgetShaping() {
    shaping.reset();
    onPreferredSizeChanged();
}

}  // namespace Platform
