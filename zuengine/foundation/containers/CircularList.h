/*
 * Pairs a vector with a wrapping index. Advancing comes before reading in nextItem, so its first
 * call on a fresh list of several items returns the second.
 */
#pragma once

#include "zuengine/foundation/containers/CircularInt.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <utility>
#include <vector>

namespace ZuEngine {

/// A fixed list that is read round and round.
template <class T>
class CircularList {
public:
    explicit CircularList(std::vector<T> items) : items(std::move(items)), index(count()) {}

    int count() const { return static_cast<int>(items.size()); }
    int currentIdx() const { return index; }

    T currentItem() const {
        if (items.empty())
            throw IndexOutOfRangeException();
        return items[currentIdx()];
    }

    T nextItem() {
        inc();
        return currentItem();
    }

    void inc() { index.inc(); }
    void reset() { index.reset(); }

private:
    // Must stay declared before index, whose initializer calls count() on the already filled
    // vector.
    std::vector<T> items;
    CircularInt index;
};

}  // namespace ZuEngine
