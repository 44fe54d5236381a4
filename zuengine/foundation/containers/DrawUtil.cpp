/*
 * Draws weighted positions by spending one random roll against the chances, visited in random
 * order; the float and the repeated draws all end in the overload for doubles.
 */
#include "zuengine/foundation/containers/DrawUtil.h"

#include "zuengine/foundation/core/Random.h"
#include "zuengine/foundation/helpers/ListExtension.h"

#include <numeric>

namespace ZuEngine::DrawUtil {

int drawIndex(std::span<const double> pool) {
    std::vector<int> unvisited(pool.size());
    std::iota(unvisited.begin(), unvisited.end(), 0);
    // Rolled once, then reduced at each visit: 0.7 against chances 0.5 and 0.3 leaves 0.2, which
    // the second covers.
    for (double roll = Random::nextDouble(); !unvisited.empty();) {
        const int position = ListExtension::removeRandom(unvisited);
        if (roll <= pool[position])
            return position;
        roll -= pool[position];
    }
    // An empty pool ends here too.
    throw ArgumentException("total probabilties of pool is invalid");
}

int drawIndex(std::span<const float> pool) {
    return drawIndex(std::vector<double>(pool.begin(), pool.end()));
}

std::vector<int> drawIndexMultiple(std::span<const float> pool, int count) {
    return repeatDraw(count, [&] { return drawIndex(pool); });
}

}  // namespace ZuEngine::DrawUtil
