#pragma once

#include "zuengine/foundation/core/Equality.h"

#include <functional>
#include <unordered_map>
#include <utility>

namespace ZuEngine {

/// Remembers the results of a function for good. A failure is not remembered.
template <class K, class V>
class MethodCache {
public:
    explicit MethodCache(std::function<V(const K&)> fn) : fn(std::move(fn)) {}

    /// The function may itself read from the cache.
    const V& operator[](const K& key) {
        if (const auto known = cache.find(key); known != cache.end())
            return known->second;
        return cache.try_emplace(key, fn(key)).first->second;
    }

private:
    std::unordered_map<K, V, Hash<K>, Equality<K>> cache;
    std::function<V(const K&)> fn;
};

}  // namespace ZuEngine
