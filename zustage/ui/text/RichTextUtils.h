#pragma once

#include "platform/scene/Geometry.h"
#include "zuengine/foundation/core/Text.h"

#include <string>
#include <string_view>

namespace ZuStage {

namespace RichTextUtil {

/// The tag that shows a sprite of the font's sheet within a line.
inline std::string sprite(std::string_view name) {
    return "<sprite name=" + std::string(name) + ">";
}

}  // namespace RichTextUtil

/// Puts rich-text tags around the text of any value.
namespace RichTextUtils {

/// "#RRGGBB".
std::string colorCode(Platform::Color color);

template <class T>
std::string wrapWithTag(const T& value, std::string_view tag) {
    return ZuEngine::formatText("<{0}>{1}</{0}>", tag, value);
}

template <class T>
std::string wrapWithTag(const T& value, std::string_view tag, std::string_view tagValue) {
    return ZuEngine::formatText("<{0}={1}>{2}</{0}>", tag, tagValue, value);
}

template <class T>
std::string wrapWithColor(const T& value, Platform::Color color) {
    return wrapWithTag(value, "color", colorCode(color));
}

}  // namespace RichTextUtils
}  // namespace ZuStage
