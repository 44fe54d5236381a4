/*
 * Formats a colour as six hex digits after clamping each channel to 0 to 1, so 0.5 becomes 128, or
 * 80.
 */
#include "zustage/ui/text/RichTextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ZuStage {

std::string RichTextUtils::colorCode(Platform::Color color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace ZuStage
