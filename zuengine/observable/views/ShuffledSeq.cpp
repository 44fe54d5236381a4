/*
 * Keeps `indexList` a permutation of 0 to count - 1, which `sourceIndices` inverts; `insert` and
 * `remove` renumber the other entries to keep it so.
 */
#include "zuengine/observable/views/ShuffledSeq.h"

#include "zuengine/foundation/core/Random.h"

#include <numeric>
#include <utility>

namespace ZuEngine {

ShuffledOrder::ShuffledOrder(int count) : indexList(count) {
    std::iota(indexList.begin(), indexList.end(), 0);
    for (int left = count; left > 0; --left)
        std::swap(indexList[Random::nextInt(left)], indexList[left - 1]);
}

std::vector<int> ShuffledOrder::sourceIndices() const {
    std::vector<int> indices(indexList.size());
    for (int index = 0; index < count(); ++index)
        indices[indexList[index]] = index;
    return indices;
}

int ShuffledOrder::positionOf(int index) const {
    if (index < 0 || index >= count())
        ObservableFailure::indexOutOfRange(index, count());
    return indexList[index];
}

int ShuffledOrder::insert(int index) {
    if (index < 0 || index > count())
        ObservableFailure::indexOutOfRange(index, count());
    // One slot more than there are elements, so that the new one can also land last.
    const int position = Random::nextInt(count() + 1);
    // Makes room before the new entry goes in, or that would be shifted too: position 1 inserted
    // at index 0 of {2, 0, 1} gives {1, 3, 0, 2}.
    for (int& other : indexList)
        if (other >= position)
            ++other;
    indexList.insert(indexList.begin() + index, position);
    return position;
}

int ShuffledOrder::remove(int index) {
    const int position = positionOf(index);
    indexList.erase(indexList.begin() + index);
    // Closes the gap: removing index 0 from {1, 3, 0, 2} leaves {2, 0, 1}.
    for (int& other : indexList)
        if (other > position)
            --other;
    return position;
}

}  // namespace ZuEngine
