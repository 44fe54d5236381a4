#pragma once

#include "platform/scene/Geometry.h"

#include <span>
#include <vector>

namespace Platform {
class RectTransform;
}

/// Comparing and cutting up rectangles.
namespace ZuStage::RectExtension {

/// Whether the two overlap or merely touch.
bool isWithin(const Platform::Rect& a, const Platform::Rect& b);

/// Moved and scaled into the world; a rotation only moves its corner.
Platform::Rect worldRect(const Platform::RectTransform& transform);

/// One slice for each ratio, from left to right.
std::vector<Platform::Rect> sliceHorizontal(const Platform::Rect& rect, std::span<const int> ratios);
std::vector<Platform::Rect> sliceHorizontalEqual(const Platform::Rect& rect, int count);

/// One slice for each ratio, from the bottom up.
std::vector<Platform::Rect> sliceVertical(const Platform::Rect& rect, std::span<const int> ratios);
std::vector<Platform::Rect> sliceVerticalEqual(const Platform::Rect& rect, int count);

}  // namespace ZuStage::RectExtension
