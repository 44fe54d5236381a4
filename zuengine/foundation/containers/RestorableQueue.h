#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <utility>
#include <vector>

namespace ZuEngine {

/// A fixed list that is handed out front to back and can be rewound.
template <class T>
class RestorableQueue {
public:
    explicit RestorableQueue(std::vector<T> items) : items(std::move(items)) {}

    int totalCount() const { return static_cast<int>(items.size()); }
    /// The number of items not yet handed out.
    int currentCount() const { return totalCount() - index; }

    T peek() const {
        if (currentCount() < 1)
            throw InvalidOperationException();
        return items[index];
    }

    T dequeue() {
        T item = peek();
        ++index;
        return item;
    }

    void restore() { index = 0; }

private:
    std::vector<T> items;
    int index = 0;
};

}  // namespace ZuEngine
