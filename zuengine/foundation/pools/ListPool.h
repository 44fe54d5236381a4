#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace ZuEngine {

/// The spare lists of one element type, kept for their capacity. Lists are moved out and in, so none can be released
/// twice, and one that is never released is simply freed. Any thread may use it.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    /// An empty list, the one released last if there is any.
    static List Claim() {
        auto& [mutex, pool] = spares();
        const std::scoped_lock lock(mutex);
        if (pool.empty())
            return {};
        List list = std::move(pool.back());
        pool.pop_back();
        return list;
    }

    /// An empty list with room for `capacity` elements. A spare one is grown rather than a new one made.
    static List Claim(int capacity) {
        if (capacity < 0)
            throw ArgumentOutOfRangeException("capacity");
        List list = takeBestFit(static_cast<std::size_t>(capacity));
        list.reserve(static_cast<std::size_t>(capacity));
        return list;
    }

    static void Release(List&& list) {
        list.clear();  // outside the lock: the elements' destructors may come back here
        auto& [mutex, pool] = spares();
        const std::scoped_lock lock(mutex);
        pool.push_back(std::move(list));
    }

    /// Puts `count` lists with room for `size` elements on top of the pool.
    static void Warmup(int count, int size) {
        const std::scoped_lock lock(spares().mutex);
        std::vector<List> lists;
        for (int i = 0; i < count; ++i)
            lists.push_back(Claim(size));
        for (List& list : lists)
            Release(std::move(list));
    }

    static void Clear() {
        const std::scoped_lock lock(spares().mutex);
        spares().pool.clear();
    }

    static int GetSize() {
        const std::scoped_lock lock(spares().mutex);
        return static_cast<int>(spares().pool.size());
    }

private:
    static constexpr std::size_t MaxCapacitySearchLength = 8;

    struct Spares {
        std::recursive_mutex mutex;
        std::vector<List> pool;  // the top is last
    };

    static Spares& spares() {
        static auto* const instance = new Spares;
        return *instance;
    }

    static List takeBestFit(std::size_t capacity) {
        auto& [mutex, pool] = spares();
        const std::scoped_lock lock(mutex);
        if (pool.empty())
            return {};

        const std::size_t deepest = pool.size() - std::min(pool.size(), MaxCapacitySearchLength);
        for (std::size_t i = pool.size(); i-- > deepest;) {
            if (pool[i].capacity() >= capacity) {
                List list = std::move(pool[i]);
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
                return list;
            }
        }
        pool[deepest].swap(pool.back());
        return Claim();
    }
};

namespace ListPoolExtension {

/// Gives a list's storage back to the pool and leaves the list empty. A list without storage is ignored.
template <class T>
void Recycle(std::vector<T>& list) {
    if (list.capacity() > 0)
        ListPool<T>::Release(std::exchange(list, {}));
}

}  // namespace ListPoolExtension

/// Arrays are vectors too, so the two share their spare storage.
namespace ArrayPoolExtension = ListPoolExtension;

}  // namespace ZuEngine
