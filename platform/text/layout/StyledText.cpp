/*
 * Turns text with inline tags into plain characters and one style for each. The parser cuts the
 * text at each closing bracket and hands the builder plain stretches and possible tags in reading
 * order, because the builder styles what it appends by the colours open at that moment. A tag that
 * the builder refuses goes back in as text.
 */
#include "platform/text/layout/StyledText.h"

#include "platform/render/SpriteAtlas.h"
#include "zuengine/foundation/core/Utf8.h"

namespace Platform {
namespace {

/// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> valueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The size check keeps a lone quote from counting as both ends.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        return tag.substr(1, tag.size() - 2);
    return tag;
}

class StyledTextBuilder {
public:
    explicit StyledTextBuilder(const SpriteAtlas* spriteSheet) : spriteSheet(spriteSheet) {}

    void addText(std::string_view text) {
        styled.characters += ZuEngine::Utf8::decode(text);
        // Resizing leaves the earlier styles alone, so only the characters just added take the
        // current colour.
        styled.styles.resize(styled.characters.size(), {currentColor()});
    }

    /// False if what stood between the angle brackets is no tag of ours.
    bool applyTag(std::string_view tag) {
        // With no colour open this falls through, matches nothing below and is shown as written.
        if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
            return true;
        }
        if (const auto value = valueAfter(tag, "color=")) {
            Color color;
            if (!Color::tryParse(*value, color))
                return false;
            colors.push_back(color);
            return true;
        }
        const auto name = valueAfter(tag, "sprite name=");
        auto sprite = name && spriteSheet ? spriteSheet->getSprite(*name) : nullptr;
        if (!sprite)
            return false;
        styled.characters += StyledText::spriteCharacter;
        styled.styles.push_back({currentColor(), std::move(sprite)});
        return true;
    }

    StyledText finish() { return std::move(styled); }

private:
    std::optional<Color> currentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

    const SpriteAtlas* spriteSheet;
    std::vector<Color> colors;
    StyledText styled;
};

}  // namespace

StyledText StyledText::parse(std::string_view text, const SpriteAtlas* spriteSheet) {
    StyledTextBuilder builder(spriteSheet);
    for (auto close = text.find('>'); close != text.npos; close = text.find('>')) {
        // The last opening bracket before the closing one counts: "1 < 2 > 0" adds "1 ", tries " 2
        // " as a tag, is refused, adds "< 2 >" and leaves " 0" for the end.
        const auto open = text.rfind('<', close);
        // Without an opening bracket, open is npos, so the minimum is close + 1 and the closing
        // bracket is kept as text.
        builder.addText(text.substr(0, std::min(open, close + 1)));
        if (open != text.npos && !builder.applyTag(text.substr(open + 1, close - open - 1)))
            builder.addText(text.substr(open, close - open + 1));
        text.remove_prefix(close + 1);
    }
    builder.addText(text);
    return builder.finish();
}

StyledText StyledText::literal(std::string_view text) {
    StyledTextBuilder builder(nullptr);
    builder.addText(text);
    return builder.finish();
}

}  // namespace Platform
