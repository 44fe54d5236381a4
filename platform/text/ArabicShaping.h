#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Prepares a translated Arabic text for display. The text renderer joins the letters and orders each line itself, so
/// the text stays in logical order, with its vowel marks, digits, placeholders and tags as they are.
inline std::string shapeArabic(std::string_view text) {
    return std::string(text);
}

}  // namespace Platform
