#pragma once

#include "zuengine/foundation/core/Comparers.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace ZuEngine {

/// An ordered table that answers for a key it lacks with the nearest one below (floor) or above (ceiling).
template <class K, class V>
class ApproximateLookupTable {
public:
    explicit ApproximateLookupTable(bool isFloor) : isFloor(isFloor) {}

    /// The value of the nearest key, or the default value if no key lies on that side.
    V operator[](const K& approximateKey) const {
        const auto entry = nearest(approximateKey);
        return entry == dict.end() ? V{} : entry->second;
    }

    std::optional<K> tryGetKeyApproximately(const K& approximateKey) const {
        const auto entry = nearest(approximateKey);
        return entry == dict.end() ? std::nullopt : std::optional<K>(entry->first);
    }

    // Changes are made at exactly the key given.
    void add(K key, V value) {
        if (!dict.try_emplace(std::move(key), std::move(value)).second)
            throw DuplicateKeyException();
    }
    void upsert(K key, V value) { dict.insert_or_assign(std::move(key), std::move(value)); }
    void remove(const K& key) { dict.erase(key); }

private:
    auto nearest(const K& key) const {
        if (!isFloor)
            return dict.lower_bound(key);
        const auto above = dict.upper_bound(key);
        return above == dict.begin() ? dict.end() : std::prev(above);
    }

    bool isFloor;
    std::map<K, V, DefaultComparer<K>> dict;
};

}  // namespace ZuEngine
