#pragma once

#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ZuEngine {

/// A binary min-heap. Equal elements leave in an order that follows from the heap's shape; the sifting is our own so
/// that this order, and with it that of tasks due at one time, does not depend on the standard library.
template <class T, class Less = DefaultComparer<T>>
class Heap {
public:
    explicit Heap(Less less = {}) : less(std::move(less)) { buffer.reserve(DEFAULT_SIZE); }

    int size() const { return static_cast<int>(buffer.size()); }
    bool empty() const { return buffer.empty(); }

    /// The smallest element; the reference lasts until the heap changes.
    const T& top() const {
        requireElement();
        return buffer.front();
    }

    void push(T element) {
        dirty = true;
        buffer.push_back(std::move(element));
        for (std::size_t slot = buffer.size() - 1; slot > 0;) {
            const std::size_t parent = (slot - 1) / 2;
            if (!less(buffer[slot], buffer[parent]))
                break;
            std::swap(buffer[slot], buffer[parent]);
            slot = parent;
        }
    }

    T pop() {
        requireElement();
        dirty = true;
        T smallest = std::move(buffer.front());
        if (buffer.size() > 1)
            buffer.front() = std::move(buffer.back());
        buffer.pop_back();
        heapify(0);
        return smallest;
    }

    void clear() {
        dirty = true;
        buffer.clear();
        sorted.clear();
    }

    /// A walk is in ascending order, over a copy that is sorted again only after a change.
    auto begin() const { return ascending().begin(); }
    auto end() const { return ascending().end(); }

private:
    static constexpr std::size_t DEFAULT_SIZE = 16;

    void requireElement() const {
        if (buffer.empty())
            throw Exception("Heap size was zero");
    }

    void heapify(std::size_t slot) {
        while (true) {
            std::size_t smallest = slot;
            for (const std::size_t child : {2 * slot + 1, 2 * slot + 2})
                if (child < buffer.size() && less(buffer[child], buffer[smallest]))
                    smallest = child;
            if (smallest == slot)
                return;
            std::swap(buffer[slot], buffer[smallest]);
            slot = smallest;
        }
    }

    const std::vector<T>& ascending() const {
        if (dirty) {
            sorted = buffer;
            std::stable_sort(sorted.begin(), sorted.end(), less);
            dirty = false;
        }
        return sorted;
    }

    [[no_unique_address]] Less less;
    std::vector<T> buffer;
    mutable std::vector<T> sorted;
    mutable bool dirty = true;
};

}  // namespace ZuEngine
