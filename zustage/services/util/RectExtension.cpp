/*
 * Tests rectangles for overlap, carries them into the world and cuts them into strips. All four
 * slicing functions end in one loop, which is told by member pointers whether to work along x or
 * y; the equal ones merely pass ratios of 1.
 */
#include "zustage/services/util/RectExtension.h"

#include "platform/scene/RectTransform.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <numeric>

namespace ZuStage::RectExtension {

using namespace Platform;

namespace {

std::vector<Rect> slice(const Rect& whole, std::span<const int> ratios, float Rect::*start, float Rect::*length) {
    // Summed in 64 bits, so large ratios cannot overflow an int.
    const auto total = static_cast<float>(std::accumulate(ratios.begin(), ratios.end(), std::int64_t{0}));
    std::vector<Rect> slices;
    Rect next = whole;
    for (int ratio : ratios) {
        // Each share is taken of the whole: a width of 100 with ratios 1 and 3 gives 25 and 75,
        // the second starting 25 further on. The other axis keeps its values from the whole.
        next.*length = whole.*length * static_cast<float>(ratio) / total;
        slices.push_back(next);
        next.*start += next.*length;
    }
    return slices;
}

std::vector<int> equalRatios(int count) {
    // A negative count would turn into a huge size in the cast below.
    if (count < 0)
        throw ZuEngine::ArgumentOutOfRangeException("The number of slices is negative.");
    return std::vector(static_cast<std::size_t>(count), 1);
}

}  // namespace

bool isWithin(const Rect& a, const Rect& b) {
    // The comparisons include equality, so a rectangle from 0 to 2 meets one from 2 to 3.
    return a.max().x >= b.x && a.x <= b.max().x && a.max().y >= b.y && a.y <= b.max().y;
}

Rect worldRect(const RectTransform& transform) {
    const Rect& local = transform.rect();
    const Vector3 corner = transform.transformPoint({local.min(), 0});
    const Vector3 scale = transform.worldScale();
    // The size is only multiplied by the scale: a width of 10 at scale 2 becomes 20. The corner's
    // depth is dropped.
    return {corner.x, corner.y, local.width * scale.x, local.height * scale.y};
}

std::vector<Rect> sliceHorizontal(const Rect& rect, std::span<const int> ratios) {
    return slice(rect, ratios, &Rect::x, &Rect::width);
}

std::vector<Rect> sliceHorizontalEqual(const Rect& rect, int count) {
    return sliceHorizontal(rect, equalRatios(count));
}

std::vector<Rect> sliceVertical(const Rect& rect, std::span<const int> ratios) {
    return slice(rect, ratios, &Rect::y, &Rect::height);
}

std::vector<Rect> sliceVerticalEqual(const Rect& rect, int count) {
    return sliceVertical(rect, equalRatios(count));
}

}  // namespace ZuStage::RectExtension
