#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <concepts>
#include <ranges>
#include <span>
#include <vector>

namespace ZuEngine {

/// An item that knows its chance of being drawn from its pool.
template <class T>
concept IDrawable = requires(const T& item) {
    { item.probability() } -> std::convertible_to<double>;
};

/// A list of drawable items, or of pointers to them.
template <class Pool>
concept DrawPool = std::ranges::random_access_range<const Pool> &&
    (IDrawable<std::ranges::range_value_t<Pool>> || IDrawable<std::iter_value_t<std::ranges::range_value_t<Pool>>>);

/// Weighted draws from pools whose chances add up to 1. Nothing checks the sum beforehand: a draw that falls beyond
/// it throws ArgumentException.
namespace DrawUtil {

/// The position of the drawn chance.
int drawIndex(std::span<const double> pool);
int drawIndex(std::span<const float> pool);

/// A pool of one item gives that item, whatever its chance.
template <DrawPool Pool>
std::ranges::range_value_t<Pool> drawRandom(const Pool& pool) {
    if (std::ranges::distance(pool) == 1)
        return *std::ranges::begin(pool);
    std::vector<double> chances;
    for (const auto& item : pool) {
        if constexpr (IDrawable<std::ranges::range_value_t<Pool>>)
            chances.push_back(item.probability());
        else
            chances.push_back(item ? item->probability()
                                   : throw NullReferenceException("A pool holds an absent item."));
    }
    return std::ranges::begin(pool)[drawIndex(chances)];
}

template <std::invocable Draw>
auto repeatDraw(int count, Draw draw) {
    if (count < 0)
        throw ArgumentOutOfRangeException("The number of draws cannot be negative.");
    std::vector<decltype(draw())> drawn;
    while (std::ssize(drawn) < count)
        drawn.push_back(draw());
    return drawn;
}

/// Independent draws, so an item can come more than once.
template <DrawPool Pool>
std::vector<std::ranges::range_value_t<Pool>> drawRandomMultiple(const Pool& pool, int count) {
    return repeatDraw(count, [&] { return drawRandom(pool); });
}
std::vector<int> drawIndexMultiple(std::span<const float> pool, int count);

}  // namespace DrawUtil

}  // namespace ZuEngine
