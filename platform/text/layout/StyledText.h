#pragma once

#include "platform/scene/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Sprite;
class SpriteAtlas;

/// The characters that a text shows once its tags have been taken out, and what the tags say of each.
///
/// The tags are <color=#RRGGBB> or <color=#RRGGBBAA>, which nest and end at </color>, and <sprite name=X>, which is one
/// character. Anything else, a sprite that the sheet lacks included, is shown as it was written: players choose names.
struct StyledText {
    struct Style {
        std::optional<Color> color;
        std::shared_ptr<const Sprite> sprite;
    };

    /// Stands in `characters` for a sprite.
    static constexpr char32_t spriteCharacter = U'\uFFFC';

    static StyledText parse(std::string_view text, const SpriteAtlas* spriteSheet);

    /// Takes nothing for a tag.
    static StyledText literal(std::string_view text);

    std::u32string characters;
    std::vector<Style> styles;  // one for each character
};

}  // namespace Platform
